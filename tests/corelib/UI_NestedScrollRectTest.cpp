/*
 * Checks how a scroll view nested in another one hands drags over. The fixture puts a vertical
 * list inside a horizontal pager, and the component under test enables one view and disables the
 * other according to each drag's direction. Ending the drag must enable both again.
 */
#include "corelib/widgets/UI_NestedScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/UIFixture.h"
#include "engine/ui/ScrollRect.h"

namespace corelibtest {
namespace {

class UI_NestedScrollRectTest : public enginetest::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    outer = Widget<engine::ScrollRect>("pager", {0, 0, 720, 1280});
    outer->SetVertical(false);
    auto* list = engine::GameObject::Create("list", outer->transform());
    list->AddComponent<engine::RectTransform>();
    inner = list->AddComponent<engine::ScrollRect>();
    inner->SetHorizontal(false);
    // Added last, once the list has both its own scroll view and its parent. The outer view is not
    // assigned here; the first case checks that the component found it.
    nested = list->AddComponent<qb::UI_NestedScrollRect>();
  }
  // A drag step this many degrees off straight up.
  void DragAt(float degrees) {
    engine::PointerEventData data;
    float r = degrees * 3.14159265f / 180;
    // Angles start at straight up, so sine gives the sideways part. 30 degrees yields about (10,
    // 17.3), mostly vertical, and 60 yields (17.3, 10), mostly sideways.
    data.delta = {std::sin(r) * 20, std::cos(r) * 20};
    nested->OnDrag(data);
  }
  engine::ScrollRect* outer = nullptr;
  engine::ScrollRect* inner = nullptr;
  qb::UI_NestedScrollRect* nested = nullptr;
};

TEST_F(UI_NestedScrollRectTest, MostlyVerticalDragsStayInsideAndSidewaysOnesGoOut) {
  EXPECT_EQ(nested->anotherScrollRect(), outer);
  struct Case {
    float degrees;
    bool innerOn;
  } cases[] = {{30, true}, {60, false}, {150, true}, {-100, false}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    DragAt(c.degrees);
    EXPECT_EQ(inner->enabled(), c.innerOn);
    EXPECT_EQ(outer->enabled(), !c.innerOn);
  }
  // Leaves the inner view disabled first, so that the end of the drag has something to restore.
  DragAt(60);
  engine::PointerEventData end;
  nested->OnEndDrag(end);
  EXPECT_TRUE(inner->enabled());
  EXPECT_TRUE(outer->enabled());
}

TEST_F(UI_NestedScrollRectTest, AnInnerSidewaysViewKeepsSidewaysDrags) {
  nested->thisIsUpAndDown = false;
  DragAt(80);
  EXPECT_TRUE(inner->enabled());
  EXPECT_FALSE(outer->enabled());
}

}  // namespace
}  // namespace corelibtest
