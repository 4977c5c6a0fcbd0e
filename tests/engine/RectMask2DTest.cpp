/*
 * Checks that a rectangular mask clips the graphics below it, both when drawn and when hit by a
 * pointer. The fixture puts one mask on the screen, and Row adds images placed relative to it.
 * Tests then read the drawn colours and the clip commands of a collected frame, or ask which
 * graphic lies first under a point. Each graphic's red value serves as its identity.
 */
#include "engine/ui/RectMask2D.h"

#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/UIRaycast.h"

using engine::DrawCommand;
using engine::Rect;
using enginetest::UITest;
using ::testing::ElementsAre;

namespace {
// A 400 x 200 mask at (100, 600) on the screen, i.e. pixels 100..500 across and 480..680 down.
class RectMask2DTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    mask = Panel("viewport", {100, 600, 400, 200});
    mask->SetColor(Red(1));
    mask->gameObject()->AddComponent<engine::RectMask2D>();
  }
  // Anchors and pivot all sit at the lower left, so the given rectangle is measured from the
  // mask's lower left corner, with y going up.
  engine::Image* Row(const std::string& name, int red, Rect onMask) {
    auto* row = engine::GameObject::Create(name, mask->transform())->AddComponent<engine::Image>();
    row->SetColor(Red(red));
    engine::RectTransform* rt = row->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(onMask.size());
    rt->SetAnchoredPosition(onMask.min());
    return row;
  }
  // A command that ends clipping appears as a rectangle of -1s, so starts and ends can be compared
  // in one list.
  static std::vector<Rect> Clips(const engine::RenderFrame& frame) {
    std::vector<Rect> clips;
    for (const DrawCommand& c : frame.commands)
      if (c.kind == DrawCommand::Kind::Clip) clips.push_back(c.clipToRect ? c.clipRect : Rect{-1, -1, -1, -1});
    return clips;
  }
  engine::Image* mask = nullptr;
};
}  // namespace

TEST_F(RectMask2DTest, WhatLiesUnderAMaskIsClippedToItAndWhatLiesOutsideIsLeftOut) {
  Row("inside", 2, {0, 0, 400, 100});
  // Spans 150 to 250 on a mask 200 high, so it is cut but still drawn. The next row starts at 300
  // and has no part inside.
  Row("across the edge", 3, {0, 150, 400, 100});
  Row("outside", 4, {0, 300, 400, 100});
  // Comes after the mask and is not under it, so the clip has to be lifted before it is drawn.
  Panel("after", {0, 0, 50, 50})->SetColor(Red(5));

  engine::RenderFrame frame = Collect();
  EXPECT_THAT(DrawnReds(frame), ElementsAre(1, 2, 3, 5));
  // One clip to the mask's pixels before the masked graphics, and none after them
  EXPECT_THAT(Clips(frame), ElementsAre(Rect{100, 480, 400, 200}, Rect{-1, -1, -1, -1}));
}

TEST_F(RectMask2DTest, PointerTestsHitMaskedGraphicsOnlyInsideTheMask) {
  auto* row = Row("row", 2, {0, 150, 400, 100});  // screen y 750..850, the mask ends at 800
  // Moved behind the mask, this full-screen panel gives the point above the mask something else to
  // hit, so front() has an element there.
  Panel("beneath", {0, 0, 720, 1280})->transform()->SetAsFirstSibling();
  EXPECT_EQ(engine::UIRaycast::RaycastAll({300, 780}).front(), row);
  EXPECT_NE(engine::UIRaycast::RaycastAll({300, 820}).front(), row);
}

TEST_F(RectMask2DTest, NestedMasksClipToWhereTheyOverlap) {
  engine::Image* inner = Row("inner mask", 2, {300, 100, 200, 200});  // half outside the outer one
  inner->gameObject()->AddComponent<engine::RectMask2D>();
  auto* leaf = engine::GameObject::Create("leaf", inner->transform())->AddComponent<engine::Image>();
  leaf->SetColor(Red(3));
  leaf->rectTransform()->SetAnchoredPosition({0, 0});
  // The inner mask covers 300 to 500 across and 100 to 300 up, of which 300 to 400 and 100 to 200
  // lie on the outer one. On screen that is 100 by 100 pixels at (400, 480).
  EXPECT_THAT(Clips(Collect()), ElementsAre(Rect{100, 480, 400, 200}, Rect{400, 480, 100, 100}, Rect{-1, -1, -1, -1}));
}

TEST_F(RectMask2DTest, ADisabledMaskClipsNothing) {
  Row("outside", 4, {0, 300, 400, 100});
  // Only the mask component is switched off. Its image is still drawn, and the row outside its
  // bounds now appears too.
  mask->GetComponent<engine::RectMask2D>()->SetEnabled(false);
  engine::RenderFrame frame = Collect();
  EXPECT_THAT(DrawnReds(frame), ElementsAre(1, 4));
  EXPECT_TRUE(Clips(frame).empty());
}
