/*
 * Writes the number of new levels into the text, moves the player's record up to the current
 * count, and lets the button run the window's out action.
 */
#include "screens/prompts/UIFormNewLevel.h"

#include "board/pack/LevelManager.h"
#include "corelib/window/UI_Window.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/TextFormat.h"
#include "services/record/UserManager.h"

namespace qb {

void UIFormNewLevel::ClearUIComponents() {
  desc.Reset();
  btn_great.Reset();
}

void UIFormNewLevel::Deserialize(const engine::Fields& fields) {
  desc = fields.ComponentRef<engine::Text>("desc");
  btn_great = fields.ComponentRef<engine::Button>("btn_great");
}

void UIFormNewLevel::Init() {
  if (UserManager* record = UserManager::GetInstance()) {
    // The difference must be taken before the next line overwrites the old count: with 500
    // recorded and 620 levels now, the text gets 120.
    TextFormat::Fill(desc.Get(), LevelManager::MAX_LEVEL_COUNT - record->LastMaxLv());
    record->LastMaxLv(LevelManager::MAX_LEVEL_COUNT);
  }
  if (btn_great)
    btn_great->onClick().Add([this] {
      if (UI_Window* window = GetUIWindowComponent()) window->RunOutAction();
    });
}

}  // namespace qb
