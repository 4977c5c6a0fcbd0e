#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"

namespace engine {
class Prefab;
class SkeletonGraphic;
}

namespace qb {

class LevelButton;

// One cell of the level map: the bottom cell (level 1), a road cell of four levels, or the
// top end. Cells are numbered from the bottom.
class AnimalCellView : public engine::RecyclingCellView {
 public:
  // Shows the levels of cell number k (of the map's cellNum cells) on its buttons.
  void SetIndex(int k, int cellNum, bool showRoadGift);
  void HideOrShowLvButton(bool show);
  // The button of that level in the cell, or none.
  LevelButton* ShowRoadGift(int level) const;
  // Loops "star_{n}" on the cell's n-th star, for each number given.
  void SetAni(const std::vector<int32_t>& numbers);
  // Every active button set up again with the road gift off.
  void RefreshCellView() override;

  // The height of the cell a template makes ("height" of its AnimalCellView), 0 when it has none.
  static float TemplateHeight(const engine::Prefab& cellTemplate);

  std::vector<engine::Handle<LevelButton>> levelButtons;
  // The stars of a star cell.
  std::vector<engine::Handle<engine::SkeletonGraphic>> marrows;
  int height = 0;

 protected:
  // Fields: "levelButtons" (paths), "marrows" (paths), "height".
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
