/*
 * Drives a ScrollRect with simulated touches and wheel turns and checks where its content comes to
 * rest. Input goes in at screen points inside the view, frames are run where motion needs time to
 * play out, and the result is read from the content's anchored position, the normalized position
 * or the velocity. The fixture turns horizontal scrolling off, so one vertical offset describes
 * the list even when the last test nests it in a pager that scrolls across.
 */
#include "engine/ui/ScrollRect.h"

#include <gmock/gmock.h>

#include <cmath>

#include "UIFixture.h"
#include "engine/ui/RectMask2D.h"

using engine::ScrollRect;
using engine::Vec2;
using enginetest::UITest;

namespace {
// A 400 x 600 view at (100, 200) over a 400 x 1800 content hung from its top edge.
class ScrollRectTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    scroll = MakeScroll("ScrollView", {100, 200, 400, 600}, {400, 1800}, canvas->transform());
    scroll->SetHorizontal(false);
    scroll->onValueChanged().Add([this](Vec2 p) { positions.push_back(p); });
  }
  ScrollRect* MakeScroll(const std::string& name, engine::Rect screen, Vec2 contentSize, engine::Transform* parent) {
    engine::Image* view = Panel(name, screen, parent);
    if (parent == canvas->transform()) Place(view->rectTransform(), screen);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* s = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = engine::GameObject::Create("content", view->transform())->AddComponent<engine::Image>();
    engine::RectTransform* rt = content->rectTransform();
    // With anchors and pivot all at the top left, an anchored position of (0, 0) puts the
    // content's top edge on the view's. A growing y moves the content up and shows what lies
    // further down, from 0 to 1800 - 600 = 1200 with the fixture's sizes.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(contentSize);
    rt->SetAnchoredPosition({0, 0});
    s->SetContent(rt);
    return s;
  }
  float ContentY() const { return scroll->content()->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  std::vector<Vec2> positions;
};
}  // namespace

TEST_F(ScrollRectTest, ADragMovesTheContentAndReportsTheNormalizedPosition) {
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  Press({300, 400});
  // The finger travels 300 pixels in steps of 5, and the first 10 are used up by the threshold,
  // which leaves 290.
  for (float y = 405; y <= 700; y += 5) MoveTo({300, y});
  // The content follows the finger from where the drag began, past the 10-pixel threshold
  EXPECT_NEAR(ContentY(), 290, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 290.0f / 1200, 1e-5f);
  ASSERT_FALSE(positions.empty());
  EXPECT_NEAR(positions.back().y, scroll->verticalNormalizedPosition(), 1e-4f);
  EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, 0);  // not scrolling across
}

TEST_F(ScrollRectTest, TheNormalizedPositionPlacesTheContent) {
  // The normalized value counts from the bottom: contentY = (1 - normalized) * 1200, which gives
  // 600 for 0.5.
  const struct {
    float normalized, contentY;
  } cases[] = {{1, 0}, {0.5f, 600}, {0, 1200}};
  for (const auto& c : cases) {
    scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(ContentY(), c.contentY, 1e-3f) << c.normalized;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
  }
  // Content shorter than the view rests at the top
  scroll->content()->SetSizeDelta({400, 300});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEndAndSpringsBack) {
  Press({300, 700});
  for (float y = 690; y >= 400; y -= 50) MoveTo({300, y});  // pull down past the top by 300
  // Read while the finger is still down, because lifting it lets the content spring back.
  float stretched = ContentY();
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -290);  // less than the finger moved
  Lift({300, 400});
  Frames(90);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
  EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEnd) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag({300, 700}, {300, 400}, 6);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  // Each drag covers 570 pixels and stays inside the view, which spans 200 to 800 in y. Two would
  // move the content at most 1140 by dragging alone, so the third makes sure it is pushed against
  // the end at 1200.
  Drag({300, 220}, {300, 790}, 6);
  Drag({300, 220}, {300, 790}, 6);
  Drag({300, 220}, {300, 790}, 6);
  Frames(120);
  EXPECT_FLOAT_EQ(ContentY(), 1200);
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndSlowsToAStop) {
  Drag({300, 300}, {300, 500}, 4);  // released while moving
  float atRelease = ContentY();
  Vec2 speed = scroll->velocity();
  EXPECT_GT(speed.y, 1000);
  Frames(10);
  EXPECT_GT(ContentY(), atRelease + 50);
  EXPECT_LT(scroll->velocity().y, speed.y);
  Frames(600);
  EXPECT_EQ(scroll->velocity(), Vec2{});
  EXPECT_LE(ContentY(), 1200.5f);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderTheMouse) {
  engine::Input::PushScroll({300, 500}, {0, -48});  // turned towards the player: down the list
  Frames(1);
  EXPECT_FLOAT_EQ(ContentY(), 48);
  scroll->SetScrollSensitivity(2);
  engine::Input::PushScroll({300, 500}, {0, -48});
  Frames(1);
  // The second turn counts double and adds to the first: 48 + 48 * 2 = 144.
  EXPECT_FLOAT_EQ(ContentY(), 144);
}

TEST_F(ScrollRectTest, ASidewaysDragInAVerticalListGoesToTheEnclosingPager) {
  // Given a vertical list inside a horizontal pager
  ScrollRect* pager = MakeScroll("pager", {0, 0, 720, 1280}, {3600, 1280}, canvas->transform());
  pager->SetVertical(false);
  auto* list = scroll->GetComponent<engine::RectTransform>();
  list->transform()->SetParent(pager->content()->transform(), false);
  list->SetAnchorMin({0, 1});
  list->SetAnchorMax({0, 1});
  // The anchor is the page's top edge at y = 1280, so -1080 lands at 200.
  list->SetAnchoredPosition({100, -1080});  // where it was on the screen: (100, 200)

  // Drags 30 and 60 degrees off the vertical, over the list
  const struct {
    float degreesOffVertical;
    bool listMoves;
  } cases[] = {{30, true}, {60, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degreesOffVertical);
    scroll->content()->SetAnchoredPosition({0, 0});
    pager->content()->SetAnchoredPosition({0, 0});
    float r = c.degreesOffVertical * engine::kDeg2Rad;
    // At 30 degrees the drag is about (-100, 173) and at 60 about (-173, 100), so the longer
    // component decides which view moves. Even the shorter one is well over the 50 pixels tested
    // below, so the wrong view taking the drag would show.
    Vec2 from{300, 300}, to = from + Vec2{-std::sin(r), std::cos(r)} * 200;
    Drag(from, to, 5, /*hold=*/true);
    EXPECT_EQ(ContentY() > 50, c.listMoves);
    EXPECT_EQ(pager->content()->anchoredPosition().x < -50, !c.listMoves);
  }
}
