/*
 * Fills the top board of a challenge level when InitWith runs. The level's data goes on to the
 * slider, while month and day come from the installed IHudChallenge, and the inherited pause
 * binding closes the setup.
 */
#include "screens/hud/Up_board_challenge.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "scene/TextLabelExtend.h"
#include "screens/hud/IHudChallenge.h"
#include "screens/hud/Slider_challenge.h"

namespace qb {

void Up_board_challenge::Deserialize(const engine::Fields& fields) {
  HudTopBoard::Deserialize(fields);
  text_target = fields.ComponentRef<engine::Text>("text_target");
  Slider_challenge_ = fields.ComponentRef<Slider_challenge>("Slider_challenge");
  text_month = fields.ComponentRef<engine::Text>("text_month");
  text_day = fields.ComponentRef<engine::Text>("text_day");
}

void Up_board_challenge::InitWith(const LevelMeta& levelMeta) {
  gameObject()->SetActive(true);
  if (Slider_challenge_) Slider_challenge_->InitWith(levelMeta);
  // With no challenge installed, both labels keep the text they had and the pause button is still
  // bound.
  if (const IHudChallenge* challenge = IHudChallenge::Get()) {
    if (text_month) TextLabelExtend::SetTextEx(text_month.Get(), challenge->CurPageMonthTerm());
    if (text_day) text_day->SetText(std::to_string(challenge->CurIndex()));
  }
  BindPause();
}

}  // namespace qb
