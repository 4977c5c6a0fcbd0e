/*
 * Puts level numbers on the buttons of one recycled map cell. SetIndex runs whenever a cell is
 * handed out, and the cell's number alone decides its levels, so nothing from its last use may
 * remain. A button's place in levelButtons sets its level, which makes the order of the layout's
 * paths matter.
 */
#include "screens/map/AnimalCellView.h"

#include <fmt/format.h>

#include <string>

#include "board/pack/LevelManager.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "screens/map/LevelButton.h"

namespace qb {

void AnimalCellView::Deserialize(const engine::Fields& fields) {
  std::vector<std::string> paths;
  fields.Read("levelButtons", paths);
  for (const std::string& path : paths) {
    engine::GameObject* object = fields.ObjectAt(path);
    if (auto* button = object ? object->GetComponent<LevelButton>() : nullptr) levelButtons.emplace_back(button);
  }
  paths.clear();
  fields.Read("marrows", paths);
  for (const std::string& path : paths) {
    engine::GameObject* object = fields.ObjectAt(path);
    if (auto* star = object ? object->GetComponent<engine::SkeletonGraphic>() : nullptr) marrows.emplace_back(star);
  }
  fields.Read("height", height);
}

// Reads the height from the template's document, so a cell can be sized without building it.
float AnimalCellView::TemplateHeight(const engine::Prefab& cellTemplate) {
  const nlohmann::json& components = cellTemplate.document().value("components", nlohmann::json::array());
  for (const nlohmann::json& component : components)
    if (component.value("type", "") == "AnimalCellView")
      return component.value("fields", nlohmann::json::object()).value("height", 0.0f);
  return 0;
}

void AnimalCellView::SetIndex(int k, int cellNum, bool showRoadGift) {
  // A reused cell may come with buttons hidden under its last number, so all are shown first.
  HideOrShowLvButton(true);
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    LevelButton* button = levelButtons[i].Get();
    if (!button) continue;
    // Cell 1 holds levels 2 to 5 and cell 2 starts at 4 * 2 - 2 = 6.
    int level = k == 0 ? 1 + static_cast<int>(i) : 4 * k - 2 + static_cast<int>(i);
    // The cell under the end cell only carries the road on.
    if (k >= cellNum - 2 || level > LevelManager::MAX_LEVEL_COUNT) {
      button->gameObject()->SetActive(false);
      continue;
    }
    // The flag goes first because SetLevelId redraws the button at once and reads it.
    button->SetShowRoadGift(showRoadGift);
    button->SetLevelId(level);
  }
}

void AnimalCellView::HideOrShowLvButton(bool show) {
  for (const auto& button : levelButtons)
    if (button) button->gameObject()->SetActive(show);
}

LevelButton* AnimalCellView::ShowRoadGift(int level) const {
  // A hidden button can still hold the level of an earlier use, so it must not match.
  for (const auto& button : levelButtons)
    if (button && button->gameObject()->activeSelf() && button->levelId() == level) return button.Get();
  return nullptr;
}

void AnimalCellView::SetAni(const std::vector<int32_t>& numbers) {
  // The shorter list ends the loop; stars without a number keep their animation.
  for (size_t i = 0; i < marrows.size() && i < numbers.size(); ++i)
    if (engine::SkeletonGraphic* star = marrows[i].Get())
      if (engine::AnimationState* state = star->state()) state->SetAnimation(0, fmt::format("star_{}", numbers[i]), true);
}

void AnimalCellView::RefreshCellView() {
  for (const auto& button : levelButtons)
    if (button && button->gameObject()->activeSelf()) button->Refresh();
}

}  // namespace qb
