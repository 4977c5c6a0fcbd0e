#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RecyclingScroller.h"

namespace engine {
class Prefab;
}

namespace qb {

class LevelButton;
class UIFormMainMenu;

// The level map: a vertical recycling list of cells from the top end (data index 0) down to the
// bottom cell with level 1; four levels to a road cell. It opens on the player's top level and
// hides the home page's bars while it moves fast.
class ScrollerController : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  // floor((levels − 1) / 4) + 4 cells: the bottom cell, the road cells, a blank road cell and
  // the end.
  static int CellCount();
  // The player's top level, 1 without a record.
  static int TopLevel();
  // The cell number (from the bottom) of a level, and its data index in the list.
  static int CellOfLevel(int level);
  static int DataIndexOfLevel(int level) { return CellCount() - 1 - CellOfLevel(level); }
  // Where the level lies in its cell (0 the cell's top, 1 its bottom).
  float LevelCellOffset(int level) const { return CellOffsetOf(level, LvNum1, LvNum4); }
  static float CellOffsetOf(int level, const std::vector<float>& LvNum1, const std::vector<float>& LvNum4);

  void ScrollToLevelId(int level, float seconds, std::function<void()> onArrive, bool isComeBack);
  // The visible button of the level, or none when its cell is not built.
  LevelButton* ShowRoadGift(int level) const;
  // The intro scroll the play button's show starts.
  void ScrollerDown();
  void SetScrollerScrolled(bool scrolled) { isScrollerScrolled = scrolled; }
  void SetShowRoadGift(bool show) { isShowRoadGift = show; }
  engine::RecyclingScroller* scroller() const { return myScroller.Get(); }

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex) override;

  engine::Handle<engine::RecyclingScroller> myScroller;
  std::vector<std::shared_ptr<engine::Prefab>> animalCellViewTemplates;
  std::shared_ptr<engine::Prefab> animalCellViewTemplateStart, animalCellViewTemplateMaxLv;
  engine::Handle<UIFormMainMenu> uIFormMainMenu;
  // The star background, moved by scroll_factor of every move of the map.
  engine::Handle<engine::RecyclingScroller> starScroller;
  float scroll_factor = 0.1f;
  float velocityRatio = 1;
  float scrollerOffset = 0.68f;
  int cellNum = 1;
  std::vector<float> LvNum1{-0.01428571f};
  std::vector<float> LvNum4{1.017241f, 0.7586207f, 0.5f, 0.2413793f};
  bool isScrollerScrolled = false;
  bool isTop = false;
  bool isShowRoadGift = true;

 protected:
  // Fields: "myScroller" (path), "animalCellViewTemplates" (template paths),
  // "animalCellViewTemplateStart", "animalCellViewTemplateMaxLv", "velocityRatio",
  // "scrollerOffset", "LvNum1", "LvNum4", "uIFormMainMenu" (the home page's path), "starScroller"
  // (path), "scroll_factor".
  void Deserialize(const engine::Fields& fields) override;
  void Start() override;

 private:
  const std::shared_ptr<engine::Prefab>& TemplateOf(int dataIndex) const;
  void OnScroll(float position);
  void AutoHideUI();
  engine::Routine RestoreBars();

  std::optional<float> lastScrollPosition;
  float surplusShowTime = 0;
  double lastTime = 0;
  std::optional<float> lastOffset;
};

}  // namespace qb
