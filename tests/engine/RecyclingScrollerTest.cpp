/*
 * Drives a scrolling list that builds cells just for the visible range plus a look-ahead margin
 * and reuses them as it moves. The fixture acts as the list's delegate: it answers with the cell
 * count, each cell's size and a filled cell. SetUp makes a vertical list of 628 cells and loads
 * it, after which the tests scroll, jump and tween it. The pager test builds a second, horizontal
 * list with the same delegate, so both read the same count and templates.
 */
#include "engine/ui/RecyclingScroller.h"

#include <gmock/gmock.h>

#include <memory>

#include "UIFixture.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using engine::Prefab;
using engine::RecyclingCellView;
using engine::RecyclingScroller;

namespace {

// Cells of two templates: even data indexes are 300 tall, odd ones 200; each remembers what it
// was last filled with.
class NumberCell : public RecyclingCellView {
 public:
  // Counts explicit refreshes. Filling a cell in GetCellView does not add to it, which lets the
  // pager test expect exactly 1.
  void RefreshCellView() override { ++refreshed; }
  // Stays -1 until the delegate first fills the cell.
  int shown = -1;
  int refreshed = 0;
};

// Being the delegate itself, the fixture must have its count and templates ready before ReloadData
// makes a list ask for them.
class RecyclingScrollerTest : public enginetest::UITest, public engine::IRecyclingScrollerDelegate {
 protected:
  void SetUp() override {
    UITest::SetUp();
    engine::ComponentTypes::Register<NumberCell>("NumberCell");
    // The order matters: index 0 is the tall template and index 1 the short one, so dataIndex % 2
    // picks the template that goes with the size from GetCellViewSize.
    for (const char* name : {"tall", "short"})
      templates.push_back(std::make_shared<Prefab>(nlohmann::json{
          {"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", "NumberCell"}}}}}));
    scroller = MakeList("map", {0, 0, 720, 1280}, RecyclingScroller::Direction::Vertical);
    scroller->SetLookAhead(100, 100);
    scroller->ReloadData();
  }
  // Builds the view, its scroll content and the list, and sets the delegate, but loads nothing.
  // The caller sets the look-ahead and then calls ReloadData.
  RecyclingScroller* MakeList(const std::string& name, engine::Rect screen, RecyclingScroller::Direction direction) {
    engine::Image* view = Panel(name, screen);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(engine::RectTransform::Ensure(engine::GameObject::Create("content", view->transform())));
    auto* list = view->gameObject()->AddComponent<RecyclingScroller>();
    list->SetDirection(direction);
    list->SetDelegate(this);
    return list;
  }
  int GetNumberOfCells(RecyclingScroller&) override { return count; }
  float GetCellViewSize(RecyclingScroller&, int dataIndex) override { return dataIndex % 2 ? 200 : 300; }
  RecyclingCellView* GetCellView(RecyclingScroller& list, int dataIndex) override {
    // The cast holds because both templates carry a NumberCell. The cell may be a recycled one
    // that still has its former index, so shown is written on every call.
    auto* cell = static_cast<NumberCell*>(list.GetCellView(templates[dataIndex % 2]));
    cell->shown = dataIndex;
    return cell;
  }
  // Gives the data indexes in the order in which the list reports its active cells.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (RecyclingCellView* cell : scroller->ActiveCellViews()) shown.push_back(static_cast<NumberCell*>(cell)->shown);
    return shown;
  }

  // An even count makes 314 pairs of 300 + 200, so cell 2k starts at 500k.
  int count = 628;
  std::vector<std::shared_ptr<Prefab>> templates;
  RecyclingScroller* scroller = nullptr;
};

}  // namespace

TEST_F(RecyclingScrollerTest, OnlyTheCellsInViewAndLookAheadExistAndScrollingRecyclesThem) {
  // 1280 of view plus 100 after: cells 0..5 (0, 300, 500, 800, 1000, 1300)
  EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(scroller->NumberOfCells(), 628);
  // The furthest scroll is the content's length less one view: 157000 - 1280 = 155720.
  EXPECT_FLOAT_EQ(scroller->ScrollSize(), 314 * 500 - 1280);
  // A step of 700 is shorter than the view, so successive positions overlap and cells leave and
  // enter a few at a time.
  for (float position = 0; position < scroller->ScrollSize(); position += 700) {
    scroller->SetScrollPosition(position);
    Frames(1);
  }
  scroller->SetScrollPosition(scroller->ScrollSize());
  EXPECT_THAT(Shown(), testing::Contains(627));
  EXPECT_LE(scroller->CreatedCellCount(), 20) << "cells are recycled, not made for every index";
  EXPECT_EQ(scroller->GetCellViewAtDataIndex(0), nullptr) << "the top cell is out of view";
  ASSERT_NE(scroller->GetCellViewAtDataIndex(627), nullptr);
  EXPECT_EQ(scroller->GetCellViewAtDataIndex(627)->cellIdentifier(), "short");
  // a cell placed at its start from the content's top edge
  auto* rect = engine::RectTransform::Ensure(scroller->GetCellViewAtDataIndex(626)->gameObject());
  // Cell 626 has 313 pairs before it, and y is negative because content runs downwards from its
  // top edge.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -313 * 500);
  EXPECT_FLOAT_EQ(rect->rect().height, 300);
}

TEST_F(RecyclingScrollerTest, AJumpPlacesTheCellPointAtTheViewPointClampedToTheList) {
  // The target is the cell's start plus cellOffset times its size, less scrollerOffset times the
  // 1280 view, held within 0 to 155720. Cell 11 starts at 2800 and is 200 tall, so its case gives
  // 3000 - 870.4 = 2129.6.
  const struct {
    int index;
    float scrollerOffset, cellOffset, expected;
  } cases[] = {
      {10, 0, 0, 2500},                      // cell 10 starts at 5 × 500
      {10, 0.5f, 0.5f, 2500 + 150 - 640},    // its middle in the middle of the view
      {11, 0.68f, 1, 2800 + 200 - 0.68f * 1280},
      {0, 0.5f, 0.5f, 0},                    // the list cannot go before its start
      {627, 0, 0, 314 * 500 - 1280},         // nor past its end
  };
  for (const auto& c : cases) {
    int arrived = 0;
    // With a duration of 0 the callback has already run when the call returns, so no frame is
    // stepped before the checks.
    EXPECT_TRUE(scroller->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, true, engine::Ease::Linear, 0,
                                          [&] { ++arrived; }));
    EXPECT_NEAR(scroller->ScrollPosition(), c.expected, 0.01f) << c.index;
    EXPECT_EQ(arrived, 1) << "a jump at once arrives at once";
    EXPECT_NE(scroller->GetCellViewAtDataIndex(c.index), nullptr) << "the jumped-to cell is built";
  }
}

TEST_F(RecyclingScrollerTest, ATweenedJumpArrivesOnceAndRefusedJumpsNeverCallBack) {
  int arrived = 0, refused = 0;
  // Cell 40 follows 20 pairs, so the tween ends at 10000.
  ASSERT_TRUE(scroller->JumpToDataIndex(40, 0, 0, true, engine::Ease::OutQuad, 0.5f, [&] { ++arrived; }));
  EXPECT_TRUE(scroller->IsTweening());
  EXPECT_FALSE(scroller->JumpToDataIndex(2, 0, 0, true, engine::Ease::Linear, 0, [&] { ++refused; }))
      << "a jump while one is under way";
  EXPECT_FALSE(scroller->JumpToDataIndex(628, 0, 0, true, engine::Ease::Linear, 0, [&] { ++refused; }));
  EXPECT_FALSE(scroller->JumpToDataIndex(-1, 0, 0, true, engine::Ease::Linear, 0, [&] { ++refused; }));
  std::vector<float> scrolled;
  scroller->onScrolled().Add([&](float p) { scrolled.push_back(p); });
  // Forty frames outlast the half-second tween, so the checks below see its final state.
  Frames(40);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(refused, 0);
  EXPECT_FALSE(scroller->IsTweening());
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 20 * 500);
  ASSERT_FALSE(scrolled.empty());
  // The last reported position must be the exact end of the tween, not a value just short of it.
  EXPECT_FLOAT_EQ(scrolled.back(), 20 * 500);
  EXPECT_NE(scroller->GetCellViewAtDataIndex(40), nullptr);
}

TEST_F(RecyclingScrollerTest, AHorizontalPagerWithLookAheadKeepsEveryPageAndReloadRefreshes) {
  // Has to come before the pager's ReloadData, which reads it. The first list is not reloaded and
  // is not checked here.
  count = 5;
  RecyclingScroller* pager = MakeList("pager", {0, 0, 720, 1280}, RecyclingScroller::Direction::Horizontal);
  // The five pages are 300 + 200 + 300 + 200 + 300 = 1300 long, so a look-ahead of 3360 on both
  // sides keeps them all built at any position.
  pager->SetLookAhead(4 * 840, 4 * 840);
  pager->ReloadData();
  ASSERT_TRUE(pager->JumpToDataIndex(2, 0.5f, 0.5f));
  EXPECT_EQ(pager->ActiveCellViews().size(), 5u);
  // Page 2 starts at 500 and its middle is at 650. Putting that in the middle of the 720-wide view
  // gives 290.
  EXPECT_FLOAT_EQ(pager->ScrollPosition(), 300 + 200 + 150 - 360);
  auto* page = engine::RectTransform::Ensure(pager->GetCellViewAtDataIndex(1)->gameObject());
  EXPECT_FLOAT_EQ(page->anchoredPosition().x, 300);
  EXPECT_FLOAT_EQ(page->rect().width, 200);
  pager->RefreshActiveCellViews();
  for (RecyclingCellView* cell : pager->ActiveCellViews()) EXPECT_EQ(static_cast<NumberCell*>(cell)->refreshed, 1);
  // Refreshing works on the existing cells, so no new ones were made.
  EXPECT_EQ(pager->CreatedCellCount(), 5);
}
