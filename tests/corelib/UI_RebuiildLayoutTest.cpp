/*
 * Checks that a change to a graphic triggers a layout rebuild of a chosen rectangle. The rebuilder
 * sits on a label inside a horizontal row and targets the parent row. Redrawing the label sets a
 * flag on the rebuilder, and the end of the frame performs the rebuild and clears the flag. The
 * parameterised cases cover what sets the flag, and the last case checks the visible effect on the
 * row.
 */
#include "corelib/widgets/UI_RebuiildLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/UIFixture.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"

namespace corelibtest {
namespace {

// A row laying out a label and an icon side by side; the label carries the rebuilder.
class UI_RebuiildLayoutTest : public enginetest::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    row = engine::GameObject::Create("row", canvas->transform())->AddComponent<engine::HorizontalLayoutGroup>();
    Place(row->GetComponent<engine::RectTransform>(), {0, 0, 600, 80});
    // Without forced expansion the icon's position follows the label's width, which the last case
    // measures.
    row->SetChildForceExpandWidth(false);
    label = engine::GameObject::Create("label", row->transform())->AddComponent<engine::Text>();
    label->SetText("7");
    icon = engine::GameObject::Create("icon", row->transform())->AddComponent<engine::Image>();
    rebuild = label->gameObject()->AddComponent<qb::UI_RebuiildLayout>();
    // Makes the row the target, so no rectangle has to be assigned by hand.
    rebuild->mUseParentRT_ = true;
    // Lets the first layout finish and clears the mark left by setting up, so a case only sees its
    // own change.
    Frames(1);
  }
  float IconX() const { return icon->rectTransform()->anchoredPosition().x; }

 public:  // the cases below change them
  engine::HorizontalLayoutGroup* row = nullptr;
  engine::Text* label = nullptr;
  engine::Image* icon = nullptr;
  qb::UI_RebuiildLayout* rebuild = nullptr;
};

// One change to the label or the rebuilder, and whether it should leave the rebuilder marked.
struct RedrawCase {
  std::string name;
  std::function<void(UI_RebuiildLayoutTest&)> change;
  bool marked;
};

class UI_RebuiildLayoutMarkTest : public UI_RebuiildLayoutTest, public testing::WithParamInterface<RedrawCase> {};

TEST_P(UI_RebuiildLayoutMarkTest, ARedrawnGraphicMarksItsTargetAndTheFramesEndRebuildsItOnce) {
  GetParam().change(*this);
  // Read before the next frame runs, because that frame clears the flag.
  EXPECT_EQ(rebuild->mNeedRefresh_, GetParam().marked);
  if (GetParam().marked) {
    EXPECT_EQ(rebuild->mDestRT_.Get(), row->GetComponent<engine::RectTransform>());
  }
  Frames(1);
  // Holds for the unmarked cases too, so no change may leave a late mark behind.
  EXPECT_FALSE(rebuild->mNeedRefresh_);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UI_RebuiildLayoutMarkTest,
    testing::Values(RedrawCase{"NewText", [](auto& t) { t.label->SetText("77777"); }, true},
                    RedrawCase{"SameText", [](auto& t) { t.label->SetText("7"); }, false},
                    RedrawCase{"NewColour", [](auto& t) { t.label->SetColor(engine::Color::Black()); }, true},
                    RedrawCase{"SwitchedOn",
                               [](auto& t) {
                                 // The text stays the same; switching the label off and on again
                                 // is enough to have it redrawn.
                                 t.label->SetEnabled(false);
                                 t.label->SetEnabled(true);
                               },
                               true},
                    RedrawCase{"RebuilderOff",
                               [](auto& t) {
                                 // The rebuilder goes off before the text changes, so the redraw
                                 // must pass unnoticed.
                                 t.rebuild->SetEnabled(false);
                                 t.label->SetText("777");
                               },
                               false},
                    RedrawCase{"NoTarget",
                               [](auto& t) {
                                 // With neither the parent nor an explicit rectangle to rebuild, a
                                 // redraw has no target and must not set the flag.
                                 t.rebuild->mUseParentRT_ = false;
                                 t.rebuild->mDestRT_ = nullptr;
                                 t.label->SetText("77");
                               },
                               false}),
    [](const testing::TestParamInfo<RedrawCase>& info) { return info.param.name; });

// Going from one digit to ten widens the label, and the icon beside it has to move right by more
// than 20 units. The margin keeps the check independent of exact glyph widths.
TEST_F(UI_RebuiildLayoutTest, ALongerLabelPushesTheRowsNextChildAlong) {
  float before = IconX();
  label->SetText("7777777777");
  Frames(1);
  EXPECT_GT(IconX(), before + 20);
}

}  // namespace
}  // namespace corelibtest
