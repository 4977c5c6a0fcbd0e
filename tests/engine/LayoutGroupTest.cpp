/*
 * Checks where horizontal and vertical layout groups put their children and which sizes they
 * report. The tests fill a panel with images and labels, let a layout run, and compare the
 * children's rectangles with values worked out by hand. The layout is triggered in three ways: a
 * forced rebuild, a frame step, or collecting a frame for drawing. In these rectangles y grows
 * upwards, so the top of the panel is at 200 and a first child 50 high in an unpadded column has
 * its bottom edge at 150.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <gmock/gmock.h>

#include <functional>

#include "UIFixture.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

using engine::HorizontalLayoutGroup;
using engine::LayoutRebuilder;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using engine::VerticalLayoutGroup;
using enginetest::UITest;
using ::testing::ElementsAre;

namespace {
// Groups on a 600 x 200 panel at (60, 500); children are read back as rectangles in the
// panel's space from its bottom-left corner.
class LayoutGroupTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    panel = Panel("LayoutGroup", {60, 500, 600, 200});
  }
  RectTransform* Child(const std::string& name, Vec2 size) {
    auto* image = engine::GameObject::Create(name, panel->transform())->AddComponent<engine::Image>();
    image->rectTransform()->SetSizeDelta(size);
    return image->rectTransform();
  }
  // Uses corner 0 as the bottom left and corner 2 as the top right. The 60 and 500 are the panel's
  // origin from SetUp and must change with it; scale is included because the corners are in world
  // space.
  static Rect Laid(const RectTransform* rt) {
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    return {corners[0].x - 60, corners[0].y - 500, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }
  // Sets control and expansion for both axes, so the tests do not depend on the defaults of the
  // group.
  template <typename G>
  G* Group(bool control, bool expand) {
    auto* g = panel->gameObject()->AddComponent<G>();
    g->SetChildControlWidth(control);
    g->SetChildControlHeight(control);
    g->SetChildForceExpandWidth(expand);
    g->SetChildForceExpandHeight(expand);
    return g;
  }
  // Lays the panel out at once, without running a frame.
  void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(panel->rectTransform()); }

  engine::Image* panel = nullptr;
};
}  // namespace

// The children keep their own sizes, so only padding, spacing and alignment decide the positions.
TEST_F(LayoutGroupTest, ARowOfFixedChildrenIsSpacedPaddedAndAligned) {
  auto* g = Group<HorizontalLayoutGroup>(false, false);
  // In the order left, right, top, bottom: the width checked below adds 10 and 20, the height 30
  // and 40.
  g->SetPadding({10, 20, 30, 40});
  g->SetSpacing(5);
  RectTransform* a = Child("a", {100, 50});
  RectTransform* b = Child("b", {150, 80});
  const struct {
    engine::TextAnchor alignment;
    Rect a, b;
  } cases[] = {
      {engine::TextAnchor::UpperLeft, {10, 120, 100, 50}, {115, 90, 150, 80}},
      {engine::TextAnchor::MiddleCenter, {167.5f, 80, 100, 50}, {272.5f, 65, 150, 80}},
      {engine::TextAnchor::LowerRight, {325, 40, 100, 50}, {430, 40, 150, 80}},
  };
  // For the centred case the children and the gap take 255 of the 570 units between the paddings.
  // Half of the 315 left over, 157.5, plus the left padding of 10 gives 167.5. Vertically the free
  // band runs from 40 to 170, so a child 50 high starts at 80 and one 80 high at 65.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    g->SetChildAlignment(c.alignment);
    Rebuild();
    EXPECT_EQ(Laid(a), c.a);
    EXPECT_EQ(Laid(b), c.b);
  }
  // Both sizes depend on the content and the padding, not on the alignment: widths add up along
  // the row, while across it only the tallest child counts.
  EXPECT_FLOAT_EQ(g->preferredWidth(), 10 + 100 + 5 + 150 + 20);
  EXPECT_FLOAT_EQ(g->preferredHeight(), 30 + 80 + 40);
}

TEST_F(LayoutGroupTest, ControlledChildrenGetTheirPreferredSizesAndShareTheRestWhenExpanded) {
  auto* g = Group<HorizontalLayoutGroup>(true, false);
  auto* label = engine::GameObject::Create("label", panel->transform())->AddComponent<engine::Text>();
  label->SetFontSize(20);
  label->SetText("abc");  // 34 wide by the estimate
  // The 10 x 10 given here does not survive, because the group controls the size and takes it from
  // the sprite.
  RectTransform* icon = Child("icon", {10, 10});
  icon->GetComponent<engine::Image>()->SetSprite(WhiteSquare(0.5f));  // 50 x 50 pixels
  Rebuild();
  // Children start at the top left: the label is 24 high, so its bottom edge is at 200 - 24 = 176.
  EXPECT_EQ(Laid(label->rectTransform()), (Rect{0, 176, 34, 24}));
  EXPECT_EQ(Laid(icon), (Rect{34, 150, 50, 50}));

  // Expanded: the 516 units left go half to each; across, each fills the row
  g->SetChildForceExpandWidth(true);
  g->SetChildForceExpandHeight(true);
  Rebuild();
  EXPECT_EQ(Laid(label->rectTransform()), (Rect{0, 0, 34 + 258, 200}));
  EXPECT_EQ(Laid(icon), (Rect{292, 0, 308, 200}));
}

TEST_F(LayoutGroupTest, AColumnStacksDownwardsAndSkipsInactiveChildren) {
  auto* g = Group<VerticalLayoutGroup>(false, false);
  g->SetSpacing(10);
  RectTransform* a = Child("a", {100, 50});
  // Adds neither its height nor a gap: b starts 10 below a, at 140, and the preferred height is 50
  // + 10 + 60 = 120.
  Child("hidden", {100, 50})->gameObject()->SetActive(false);
  RectTransform* b = Child("b", {200, 60});
  Rebuild();
  EXPECT_EQ(Laid(a), (Rect{0, 150, 100, 50}));
  EXPECT_EQ(Laid(b), (Rect{0, 80, 200, 60}));
  EXPECT_FLOAT_EQ(g->preferredHeight(), 120);
}

TEST_F(LayoutGroupTest, ChildScaleCountsWhenAsked) {
  auto* g = Group<HorizontalLayoutGroup>(false, false);
  // With this on, a counts as 100 * 0.5 = 50 wide, so b starts at 50 and the preferred width is 50
  // + 100.
  g->SetChildScaleWidth(true);
  RectTransform* a = Child("a", {100, 50});
  a->transform()->SetLocalScale({0.5f, 0.5f, 1});
  RectTransform* b = Child("b", {100, 50});
  Rebuild();
  EXPECT_FLOAT_EQ(Laid(a).x, 0);
  EXPECT_FLOAT_EQ(Laid(a).width, 50);
  EXPECT_FLOAT_EQ(Laid(b).x, 50);
  EXPECT_FLOAT_EQ(g->preferredWidth(), 150);
}

TEST_F(LayoutGroupTest, NestedGroupsAreLaidOutFromTheOuterOneEveryFrameAndBeforeTheFirstDrawing) {
  // Given a column of two rows, each a row of labels: the outer column sizes the rows from
  // what their labels need
  auto* column = Group<VerticalLayoutGroup>(true, false);
  column->SetSpacing(4);
  std::vector<engine::Text*> labels;
  for (int r = 0; r < 2; ++r) {
    // The row gets no size of its own, so whatever it ends up with comes from its labels through
    // the column.
    RectTransform* row = Child("row", {0, 0});
    auto* rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Without expansion the labels keep the width of their text. Child control stays at its
    // default, which the label sizes below rely on.
    rowGroup->SetChildForceExpandWidth(false);
    rowGroup->SetChildForceExpandHeight(false);
    for (int i = 0; i < 2; ++i) {
      auto* label = engine::GameObject::Create("label", row->transform())->AddComponent<engine::Text>();
      label->SetFontSize(20);
      label->SetText(r == 0 ? "ab" : "abcd");
      // Filled row by row, so index 3 is the second label of the second row.
      labels.push_back(label);
    }
  }
  // When the frame is drawn without any frame step, it is laid out
  Collect();
  EXPECT_EQ(Laid(labels[0]->rectTransform()), (Rect{0, 176, 23, 24}));
  // The second row lies one row height and one gap lower, 176 - 4 - 24 = 148, and its first label
  // of 45 pushes this one to x = 45.
  EXPECT_EQ(Laid(labels[3]->rectTransform()), (Rect{45, 148, 45, 24}));

  // And a change is laid out by the frame's late update
  labels[3]->SetText("abcdefgh");
  Frames(1);
  EXPECT_FLOAT_EQ(Laid(labels[3]->rectTransform()).width, 90);
}

TEST_F(LayoutGroupTest, AnImmediateRebuildGivesALabelsPreferredWidth) {
  auto* label = engine::GameObject::Create("name", panel->transform())->AddComponent<engine::Text>();
  label->SetFontSize(20);
  label->SetText("Player");
  // The panel has no group here: the label itself is the root of the rebuild, and its preferred
  // width can be read without a frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(label->rectTransform());
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(label->rectTransform()), 68);
}

TEST_F(LayoutGroupTest, WhatALayoutReadsIsLaidOutAgainInTheNextFrame) {
  // Given a laid-out column of three
  auto* g = Group<VerticalLayoutGroup>(false, false);
  RectTransform* a = Child("a", {100, 50});
  RectTransform* b = Child("b", {100, 50});
  RectTransform* c = Child("c", {100, 50});
  Frames(1);
  // Three children of 50 without gaps put the bottom of the last one at 200 - 150 = 50.
  EXPECT_FLOAT_EQ(Laid(c).y, 50);
  // A child hidden, resized or moved to another place among its siblings, and a group setting
  const struct {
    const char* change;
    std::function<void()> apply;
    // The expected top edge of c, which moves with whatever the children above it take up.
    float cTop;
  } cases[] = {
      {"hidden", [&] { a->gameObject()->SetActive(false); }, 150},
      {"shown", [&] { a->gameObject()->SetActive(true); }, 100},
      {"resized", [&] { b->SetSizeDelta({100, 20}); }, 130},
      {"disabled group", [&] { g->SetEnabled(false); c->SetAnchoredPosition({50, -100}); }, 125},  // left where it is put
      {"enabled group", [&] { g->SetEnabled(true); }, 130},
      {"spacing", [&] { g->SetSpacing(10); }, 110},
  };
  // The cases build on each other, so their order matters: the "resized" b stays 20 high, giving
  // 200 - 50 - 20 = 130, and the spacing case then takes off two gaps of 10 to reach 110. With the
  // group disabled, c is centred 100 below the top, so its top edge is at 100 + 25 = 125.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.change);
    k.apply();
    Frames(1);
    EXPECT_FLOAT_EQ(Laid(c).y + Laid(c).height, k.cTop);
  }
}
