/*
 * Fills the normal level's top board: it passes the star thresholds to the score bar, chooses the
 * level label by the number's length and hooks up the pause button.
 */
#include "screens/hud/Up_board.h"

#include <string>

#include "board/model/LevelMeta.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/hud/Score_bar_all.h"

namespace qb {

namespace {

void SetShown(const engine::Handle<engine::Text>& text, bool shown) {
  if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

void Up_board::Deserialize(const engine::Fields& fields) {
  // The base class reads its own fields first; leaving this out would leave them unset.
  HudTopBoard::Deserialize(fields);
  game_goal = fields.ComponentRef<engine::Text>("game_goal");
  goal_ball = fields.ComponentRef<engine::Image>("goal_ball");
  tb_level = fields.ComponentRef<engine::Text>("tb_level");
  game_level = fields.ComponentRef<engine::Text>("game_level");
  tb_level1_9 = fields.ComponentRef<engine::Text>("tb_level1_9");
  score_bar_all = fields.ComponentRef<Score_bar_all>("score_bar_all");
}

void Up_board::InitWith(int32_t levelId, const LevelMeta& levelMeta) {
  if (score_bar_all) score_bar_all->InitWith(levelMeta.starThreshold);
  // The two conditions are complementary, so one label style shows at a time: level 9 uses
  // tb_level1_9, level 10 uses tb_level with game_level. The texts are set even on the hidden
  // labels.
  SetShown(tb_level, levelId > 9);
  SetShown(game_level, levelId > 9);
  if (game_level) game_level->SetText(std::to_string(levelId));
  SetShown(tb_level1_9, levelId < 10);
  // The one-digit label is not localised.
  if (tb_level1_9) tb_level1_9->SetText("Level " + std::to_string(levelId));
  BindPause();
}

}  // namespace qb
