/*
 * Drives a text input field the way a player would and checks what it shows, stores and reports.
 * The fixture builds the field with its label and placeholder; the tests then queue taps, text or
 * keys in Input, or call the field directly, and run frames so that the queued events are taken.
 * Results are read from the field, from its label and from the callbacks. Queued input has no
 * effect until a frame runs, so the helpers step the frames themselves.
 */
#include "engine/ui/InputField.h"

#include <gmock/gmock.h>

#include <regex>

#include "UIFixture.h"
#include "engine/ui/Text.h"

using engine::InputField;
using engine::Input;
using engine::KeyCode;
using enginetest::UITest;
using ::testing::ElementsAre;

namespace {
// The nickname editor's field: a label, a placeholder and a 10-character limit.
class InputFieldTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The rectangle spans x 100 to 500 and y 600 to 660, so the taps at (300, 630) in the tests
    // hit its centre. Change both together.
    field = Widget<InputField>("inputfield", {100, 600, 400, 60});
    label = Label("Text");
    placeholder = Label("Placeholder");
    placeholder->SetText("You");
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(10);
    field->onValueChanged().Add([this](const std::string& t) { changes.push_back(t); });
  }
  engine::Text* Label(const std::string& name) {
    auto* text = engine::GameObject::Create(name, field->transform())->AddComponent<engine::Text>();
    // Anchors at the parent's corners with a zero size delta stretch the text over the whole
    // field.
    text->rectTransform()->SetAnchorMin({0, 0});
    text->rectTransform()->SetAnchorMax({1, 1});
    text->rectTransform()->SetSizeDelta({0, 0});
    text->rectTransform()->SetAnchoredPosition({0, 0});
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
  }
  void Type(const std::string& text) {
    Input::PushText(text);
    Frames(1);
  }
  // Two frames leave one for the press and one for the release, so the key is no longer held when
  // the next call starts.
  void Key(KeyCode key) {
    Input::PushKey(key, true);
    Input::PushKey(key, false);
    Frames(2);
  }
  // Finds the caret by its name below the label and gives null while there is no such child, so
  // assert on it before use.
  engine::Image* Caret() const {
    engine::Transform* t = label->transform()->Find("Caret");
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
  }

  InputField* field = nullptr;
  engine::Text *label = nullptr, *placeholder = nullptr;
  // One entry per change notice: text pushed in one go arrives as a single change, not one per
  // character.
  std::vector<std::string> changes;
};
}  // namespace

TEST_F(InputFieldTest, ATapFocusesItAndTypedTextGoesIn) {
  EXPECT_FALSE(Input::textInputActive());
  Tap({300, 630});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::textInputActive());  // the keyboard opens
  Type("Bob");
  Type("é");
  EXPECT_EQ(field->text(), "Bobé");
  EXPECT_EQ(label->text(), "Bobé");
  // Counted in characters, not bytes: the é takes two bytes, so the text has five bytes but the
  // caret stands at 4.
  EXPECT_EQ(field->caretPosition(), 4);
  EXPECT_FALSE(placeholder->enabled());
  EXPECT_THAT(changes, ElementsAre("Bob", "Bobé"));
}

TEST_F(InputFieldTest, TheLimitAndTheValidationRefuseCharactersOneByOne) {
  // Only ASCII letters and digits, as the nickname editor allows
  int refused = 0;
  // The callback gets one code point at a time and returns the character to keep, or 0 to refuse
  // it.
  field->onValidateInput() = [&](const std::string&, int, char32_t c) -> char32_t {
    std::string one(1, static_cast<char>(c));
    // The range check must stay beside the pattern, because the cast above keeps only the low
    // byte: U+0141 would become 0x41 and pass as "A".
    if (c < 128 && std::regex_match(one, std::regex("^[A-Za-z0-9]+$"))) return c;
    ++refused;
    return 0;
  };
  field->ActivateInputField();
  // The literal is split because a hex escape takes every hex digit that follows, so D9 would be
  // read as part of \xA9. Refused are the underscore, the space and the é, which counts once.
  Type("a_b c\xC3\xA9" "D9");
  EXPECT_EQ(field->text(), "abcD9");
  EXPECT_EQ(refused, 3);
  // Five characters are in already, so only the first five of these nine fit.
  Type("123456789");
  EXPECT_EQ(field->text(), "abcD912345");  // cut at 10
  // Text set from code is cut at the limit too, but keeps its spaces: the validation applies to
  // typing.
  field->SetText("a much longer name");
  EXPECT_EQ(field->text(), "a much lon");
}

TEST_F(InputFieldTest, EditingKeysMoveTheCaretAndDelete) {
  field->SetText("abcd");
  field->ActivateInputField();
  // Activation leaves the caret at the end, 4; two steps left bring it to 2, between b and c.
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::Backspace);  // a|cd... the b goes
  EXPECT_EQ(field->text(), "acd");
  // The caret is at 1 after the Backspace, so Delete takes the c to its right.
  Key(KeyCode::Delete);
  EXPECT_EQ(field->text(), "ad");
  Type("X");
  EXPECT_EQ(field->text(), "aXd");
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);  // past the end: stays at the end
  EXPECT_EQ(field->caretPosition(), 3);
}

TEST_F(InputFieldTest, AHeldBackspaceRepeatsAfterAPause) {
  field->SetText("abcdefghij");
  field->ActivateInputField();
  Input::PushKey(KeyCode::Backspace, true);
  Frames(1);
  EXPECT_EQ(field->text(), "abcdefghi");
  Frames(20);  // a third of a second: still waiting
  EXPECT_EQ(field->text(), "abcdefghi");
  Frames(20);
  // Only asks for at least one repeat within 40 frames, so the repeat rate can change without
  // breaking the test.
  EXPECT_LT(field->text().size(), 9u);
  Input::PushKey(KeyCode::Backspace, false);
  Frames(1);
  // Taken after the frame that handles the release, so a late repeat would show up as a
  // difference.
  std::string kept = field->text();
  Frames(10);
  EXPECT_EQ(field->text(), kept);
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
  // Selects and deselects share one list so that their order is checked as well.
  std::vector<std::string> ends, selects;
  field->onEndEdit().Add([&](const std::string& t) { ends.push_back(t); });
  field->onSelect().Add([&](const std::string&) { selects.push_back("select"); });
  field->onDeselect().Add([&](const std::string&) { selects.push_back("deselect"); });
  // Gives the later tap at (300, 100) another widget to land on, outside the field.
  Panel("backdrop", {0, 0, 720, 300});

  Tap({300, 630});
  Type("Ann");
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::textInputActive());

  Tap({300, 630});
  // Focusing again keeps the text and types at its end, which makes "Ann" into "Anne".
  Type("e");
  Tap({300, 100});
  EXPECT_FALSE(field->isFocused());
  EXPECT_THAT(ends, ElementsAre("Ann", "Anne"));
  EXPECT_THAT(selects, ElementsAre("select", "deselect", "select", "deselect"));
  Type("x");  // typing with no field focused goes nowhere
  EXPECT_EQ(field->text(), "Anne");
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheInsertionPointWhileFocused) {
  field->SetCaretBlinkRate(1);  // half a second on, half off
  field->SetText("ab");
  field->ActivateInputField();
  Frames(1);
  ASSERT_NE(Caret(), nullptr);
  EXPECT_TRUE(Caret()->gameObject()->activeSelf());
  float atEnd = Caret()->rectTransform()->anchoredPosition().x;
  Key(KeyCode::LeftArrow);
  EXPECT_LT(Caret()->rectTransform()->anchoredPosition().x, atEnd);
  // With the frames before it this is about 0.6 s, in the dark half of the blink whether it is
  // counted from the activation or from the key press.
  Frames(35);
  EXPECT_FALSE(Caret()->gameObject()->activeSelf());
  field->DeactivateInputField();
  // About 1.2 s in all: a caret that still blinked would be lit again by now, so this shows that
  // losing focus hides it.
  Frames(35);
  EXPECT_FALSE(Caret()->gameObject()->activeSelf());
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
  field->SetInteractable(false);
  Tap({300, 630});
  // Activation from code is refused just like the tap.
  field->ActivateInputField();
  EXPECT_FALSE(field->isFocused());
}
