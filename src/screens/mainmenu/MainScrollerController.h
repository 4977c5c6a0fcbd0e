#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenKinds.h"
#include "engine/ui/RecyclingScroller.h"

namespace engine {
class CanvasGroup;
class Prefab;
}  // namespace engine

namespace qb {

class FlickSnap;
class MainMenuItemCellView;
class Top_ui;

// The main menu's pager: five full-screen pages (0 shop, 1 ranking, 2 home, 3 cards,
// 4 challenge) in a horizontal recycling list, turned by a drag (FlickSnap) or the tab bar.
class MainScrollerController : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  static constexpr int kHomePage = 2;
  static constexpr int kChallengePage = 4;

  // Turns to the page with the snap tween. Refused (false, and jumpComplete never runs) for the
  // current page, while a turn is under way, or for an index outside the pages.
  bool TopUIClick(int idx, std::function<void()> jumpComplete);
  // Brings the page to the centre; false (and no completion) when the list refuses the jump.
  bool JumpToDataIndex(int idx, engine::Ease ease, float tweenTime, bool firstInit, std::function<void()> jumpComplete);
  // With touch off no part of the pager (pages, tabs, icons) takes touches.
  void SetTouchEnable(bool enable);
  bool IsTouchEnable() const;
  int curIdx() const { return curIdx_; }
  MainMenuItemCellView* Page(int idx) const;
  engine::RecyclingScroller* scroller() const { return myScroller.Get(); }
  Top_ui* topUi() const { return top_Ui.Get(); }

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex) override;

  engine::Handle<engine::RecyclingScroller> myScroller;
  std::vector<std::shared_ptr<engine::Prefab>> animalCellViewTemplates;
  engine::Handle<FlickSnap> flickSnap;
  engine::Handle<Top_ui> top_Ui;
  engine::Handle<engine::CanvasGroup> canvasGroup;

 protected:
  // Fields: "myScroller", "flickSnap", "top_Ui", "canvasGroup" (paths), "animalCellViewTemplates"
  // (template paths).
  void Deserialize(const engine::Fields& fields) override;
  void Start() override;

 private:
  int cellNum = 1;
  int curIdx_ = 0;
  float width = 0;
};

}  // namespace qb
