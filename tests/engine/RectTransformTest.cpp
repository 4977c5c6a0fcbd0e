/*
 * Checks how a child rectangle is derived from its anchors, anchored position and size delta,
 * first under plain panels and then under canvases. The panel cases change the parent, the
 * transform or the edge offsets and read back the values that follow. The canvas cases call
 * Refresh before children are placed, then turn screen points into hits or local points.
 */
#include "engine/ui/RectTransform.h"

#include "ExpectNear.h"
#include "RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

using engine::Canvas;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using enginetest::ExpectNear;
using enginetest::RenderTest;

namespace {
// The size delta is added to the span between the anchors. With equal anchors the span is zero, so
// the delta is the size itself.
RectTransform* Child(engine::Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta) {
  auto* rt = GameObject::Create("child", parent)->AddComponent<RectTransform>();
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetSizeDelta(sizeDelta);
  return rt;
}
}  // namespace

TEST_F(RenderTest, AnchoredPositionsCountFromTheAnchorsAndSurviveAParentResize) {
  // Given a 400 x 200 panel and a child anchored to its top-right corner
  auto* panel = GameObject::Create("panel")->AddComponent<RectTransform>();
  panel->SetSizeDelta({400, 200});
  auto* corner = Child(panel->transform(), {1, 1}, {1, 1}, {50, 50});
  corner->SetAnchoredPosition({-30, -40});
  // Local positions count from the panel's centre, which puts the top-right corner at (200, 100)
  // and the child at (170, 60).
  ExpectNear(corner->transform()->localPosition().xy(), {200 - 30, 100 - 40}, 1e-3f);

  // When the panel grows, then the child keeps its place relative to the corner
  panel->SetSizeDelta({600, 300});
  ExpectNear(corner->anchoredPosition(), {-30, -40}, 1e-3f);
  ExpectNear(corner->transform()->localPosition().xy(), {300 - 30, 150 - 40}, 1e-3f);

  // And code that moves the transform moves the anchored position with it
  corner->transform()->SetLocalPosition({0, 0, 0});
  // At the centre of the 600 x 300 panel the child lies 300 left of and 150 below its anchor
  // corner.
  ExpectNear(corner->anchoredPosition(), {-300, -150}, 1e-3f);
}

TEST_F(RenderTest, StretchedAnchorsSizeTheRectWithTheParentAndOffsetsEditTheEdges) {
  auto* panel = GameObject::Create("panel")->AddComponent<RectTransform>();
  panel->SetSizeDelta({400, 200});
  auto* fill = Child(panel->transform(), {0, 0}, {1, 1}, {-20, -20});
  // The anchors span 400 x 200 and the delta takes 20 off each axis. The rect is measured from its
  // own centre, so it starts at minus half of 380 x 180.
  EXPECT_EQ(fill->rect(), (engine::Rect{-190, -90, 380, 180}));
  ExpectNear(fill->offsetMin(), {10, 10}, 1e-3f);
  ExpectNear(fill->offsetMax(), {-10, -10}, 1e-3f);

  fill->SetOffsetMin({30, 10});
  fill->SetOffsetMax({-10, -50});
  ExpectNear(fill->offsetMin(), {30, 10}, 1e-3f);
  ExpectNear(fill->offsetMax(), {-10, -50}, 1e-3f);
  // Width is 400 - 30 - 10 and height is 200 - 10 - 50.
  EXPECT_NEAR(fill->rect().width, 360, 1e-3f);
  EXPECT_NEAR(fill->rect().height, 140, 1e-3f);
}

TEST_F(RenderTest, AnOverlayCanvasCoversTheScreenInCanvasUnits) {
  engine::Screen::SetSize(1080, 1920);
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  canvas->gameObject()->AddComponent<engine::CanvasScaler>();  // 720 x 1280, match width
  canvas->Refresh();
  auto* rt = canvas->GetComponent<RectTransform>();
  // The scale is 1080 / 720 = 1.5, and 1920 / 1.5 gives the height of 1280.
  ExpectNear(rt->rect().size(), {720, 1280}, 1e-3f);
  EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-5f);

  // A button in the lower-left corner is hit in screen pixels there.
  auto* button = Child(canvas->transform(), {0, 0}, {0, 0}, {100, 100});
  button->SetAnchoredPosition({50, 50});
  // The button covers 0 to 100 canvas units, which is 0 to 150 pixels at scale 1.5. Pixel 150 is
  // still a hit and 151 is not.
  EXPECT_TRUE(button->ContainsScreenPoint({10, 10}, nullptr));
  EXPECT_TRUE(button->ContainsScreenPoint({150, 150}, nullptr));
  EXPECT_FALSE(button->ContainsScreenPoint({151, 10}, nullptr));
}

TEST_F(RenderTest, ACameraCanvasPutsItsPointsInWorldSpaceAtOneHundredUnitsPerWorldUnit) {
  auto* canvas = GameObject::Create("HUD")->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(10);
  canvas->Refresh();
  auto* mark = Child(canvas->transform(), {0.5f, 1}, {0.5f, 1}, {10, 10});
  mark->SetAnchoredPosition({0, -100});

  engine::Vec3 world = mark->transform()->position();
  // The 1280-unit canvas is 12.8 world units tall, so its top is at 6.4 and 100 units down is 1.0
  // less. The plane lies 10 in front of the camera at z = -10, hence z = 0.
  ExpectNear(world, {0, 6.4f - 1.0f, 0}, 1e-4f);
  Vec2 local;
  // The mark is at pixel (360, 1180), so this point is 2 right of it and 3 below.
  ASSERT_TRUE(mark->ScreenPointToLocalPoint({362, 1280 - 100 - 3}, camera, local));
  ExpectNear(local, {2, -3}, 1e-3f);
}
