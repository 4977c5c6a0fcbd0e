/*
 * Checks how a text label breaks its string into lines, picks a font size, measures itself and
 * places the caret. Labels come from one helper at size 20 and are read right after the setters,
 * with no frame stepped in between, so the layout has to be current on demand.
 */
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include "UIFixture.h"

using engine::Text;
using enginetest::UITest;
using ::testing::ElementsAre;

namespace {
// Text at size 20 by the engine's estimate: 11.2 units a character (rounded up per line), 24 a
// line.
class TextTest : public UITest {
 protected:
  Text* Label(const std::string& text, engine::Vec2 box) {
    auto* label = engine::GameObject::Create("tb", canvas->transform())->AddComponent<Text>();
    label->rectTransform()->SetSizeDelta(box);
    label->SetFontSize(20);
    label->SetText(text);
    return label;
  }
};
}  // namespace

TEST_F(TextTest, LinesWrapBetweenWordsAndBreakWordsTooLongForTheBox) {
  // Eight characters are 89.6 wide, rounded up to 90, and fit the box of 100; nine are 100.8 and
  // do not. Spaces inside a line are kept, the one at a break is dropped.
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", {"one two", "three"}},
      {"abcdefghijkl", {"abcdefgh", "ijkl"}},
      {"a\n\nb", {"a", "", "b"}},
      {"ab   cd ef", {"ab   cd", "ef"}},
      {"", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Label(c.text, {100, 200})->shownLines(), c.lines);
  }
  Text* unwrapped = Label("one two three", {100, 200});
  unwrapped->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  EXPECT_THAT(unwrapped->shownLines(), ElementsAre("one two three"));
}

TEST_F(TextTest, LinesBelowTheBoxAreLeftOutUnlessItOverflows) {
  // Two lines take 48 of the 50 units; a third would need 72.
  Text* label = Label("a\nb\nc\nd", {100, 50});
  EXPECT_THAT(label->shownLines(), ElementsAre("a", "b"));
  label->rectTransform()->SetSizeDelta({100, 10});  // shorter than a line: the first still shows
  EXPECT_THAT(label->shownLines(), ElementsAre("a"));
  label->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
  EXPECT_EQ(label->shownLines().size(), 4u);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  Text* label = Label("abcdefghij", {100, 30});
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(10);
  label->SetResizeTextMaxSize(40);
  // Ten characters are 95.2 wide at 17 but 100.8 at 18.
  EXPECT_EQ(label->shownFontSize(), 17);
  label->SetText("abc");
  EXPECT_EQ(label->shownFontSize(), 25);  // the height decides: a line at 26 is 31 high
  label->SetText("a very long text that cannot fit at any size at all");
  // Even at 10 the words wrap to more than the two 12-unit lines that fit in 30, so the minimum
  // holds.
  EXPECT_EQ(label->shownFontSize(), 10);
}

TEST_F(TextTest, ThePreferredSizeIsTheWidestLineAndTheWrappedHeight) {
  Text* label = Label("one two three", {100, 10});
  // 13 characters give 145.6, rounded up and unwrapped; the height below counts both wrapped lines
  // although the box is 10 high.
  EXPECT_FLOAT_EQ(label->preferredWidth(), 146);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 48);
}

TEST_F(TextTest, TheCaretStandsBetweenCharactersOnTheirLine) {
  Text* label = Label("one two three", {100, 200});
  label->SetAlignment(engine::TextAnchor::UpperLeft);
  engine::Rect start = label->CaretRect(0, 2), third = label->CaretRect(3, 2), wrapped = label->CaretRect(10, 2);
  EXPECT_FLOAT_EQ(start.x, -50 - 1);  // the box's left edge, the caret centred on it
  EXPECT_FLOAT_EQ(start.y + start.height, 100);
  EXPECT_FLOAT_EQ(third.x - start.x, 34);
  EXPECT_FLOAT_EQ(wrapped.y, start.y - 24);  // "th|ree" on the second line
  // The second line starts at index 8, so two characters, 22.4 rounded up, precede the caret.
  EXPECT_FLOAT_EQ(wrapped.x - start.x, 23);
}
