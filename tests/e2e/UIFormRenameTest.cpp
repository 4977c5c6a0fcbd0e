// The nickname editor over its shipped layout: what it shows a fresh player, which typed
// characters it lets in, and what confirming saves and tells the leaderboard rows.
#include "events/leaderboard/UIFormRename.h"

#include "EventWindowFixture.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/refresh/UI_Base_EventName.h"

namespace {

using qb::UIFormRename;

class UIFormRenameTest : public e2etest::EventWindowTest {
 protected:
  qb::UserManager& record() { return *qb::UserManager::GetInstance(); }
  // The text goes to the engine's input, not to the field, so the editor must be open with its
  // field focused. The frame run here lets the text arrive before a test reads the field.
  void Type(const std::string& text) {
    engine::Input::PushText(text);
    Frames(1);
  }
};

}  // namespace

TEST_F(UIFormRenameTest, AFreshPlayerSeesYouAsThePlaceholderAndThreeOfTenWithTheFieldFocused) {
  UIFormRename* editor = Open<UIFormRename>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->placeholder->text(), "You");
  // The placeholder counts as the current name: "You" has three letters, hence 3/10 although
  // nothing has been typed.
  EXPECT_EQ(editor->char_num->text(), "3/10");
  EXPECT_TRUE(editor->inputfield->isFocused());
  EXPECT_FALSE(editor->desc_not_supported->gameObject()->activeSelf());
  Frames(30);  // the pop-in has played
  auto image = Picture("UIFormRename");
  ASSERT_TRUE(image);
  EXPECT_LT(Distance(image->GetPixel(46, 640), Texel("panel_blue", 6, 80)), 0.2f) << "panel frame";
  EXPECT_LT(Distance(image->GetPixel(222, 800), Texel("button_green", 22, 60)), 0.15f) << "confirm button";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormRenameTest, OnlyAsciiLettersAndDigitsGoInAnyOtherCharacterShowsTheNotice) {
  struct Case {
    const char* typed;
    bool accepted;
  };
  // The fourth entry is a single UTF-8 character outside ASCII, written as its two bytes. The
  // field must refuse it whole and not let either byte in.
  const Case cases[] = {{"A", true}, {"z", true}, {"7", true}, {"\xC3\xA9", false}, {" ", false}, {"_", false}, {"-", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    UIFormRename* editor = Open<UIFormRename>();
    ASSERT_NE(editor, nullptr);
    // Two accepted letters go in first so that a refusal has something to preserve: "7" gives
    // "Ab7" and 3/10, while "_" leaves "Ab" and 2/10 and shows the notice.
    Type("Ab");
    Type(c.typed);
    EXPECT_EQ(editor->inputfield->text(), c.accepted ? std::string("Ab") + c.typed : "Ab");
    EXPECT_EQ(editor->char_num->text(), c.accepted ? "3/10" : "2/10");
    EXPECT_EQ(editor->desc_not_supported->gameObject()->activeSelf(), !c.accepted);
    // Each row starts with a new editor, so neither the text nor a notice shown by one row can
    // reach the next.
    editor->Close(true);
    Frames(1);
  }
}

TEST_F(UIFormRenameTest, SelectingTheFieldFillsItWithTheNicknameAndLiftsThePanelUntilItIsLeft) {
  record().SetNickName("Robin");
  UIFormRename* editor = Open<UIFormRename>();
  ASSERT_NE(editor, nullptr);
  auto* panel = editor->root->gameObject()->GetComponent<engine::RectTransform>();
  // Taken before the field is left and selected again; both later positions are measured against
  // this value.
  float rest = panel->anchoredPosition().y;
  // The field already has focus when the editor opens, so it is left first. Only then is the
  // activation below a real selection that fills in the name and lifts the panel.
  editor->inputfield->DeactivateInputField();
  Frames(15);
  editor->inputfield->ActivateInputField();
  // Text and count are checked with no frame in between, since they change on selection itself.
  // The panel moves over time and gets 15 frames before its position is read.
  EXPECT_EQ(editor->inputfield->text(), "Robin");
  EXPECT_EQ(editor->char_num->text(), "5/10");
  Frames(15);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, rest + UIFormRename::kLift);
  editor->inputfield->DeactivateInputField();
  Frames(15);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().y, rest);
}

TEST_F(UIFormRenameTest, ConfirmingANameSavesItAndTellsTheRowsAnEmptyFieldOrTheCloseButtonChangesNothing) {
  struct Case {
    const char* typed;
    bool viaClose;
    const char* nick;
    int refreshes;
  };
  // The last row types a valid name and leaves through the close button, so it shows that typing
  // alone saves nothing. The middle row confirms with nothing typed and must keep "You".
  const Case cases[] = {{"Zed42", false, "Zed42", 1}, {"", false, "You", 0}, {"Max", true, "You", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Put back in every round, because the first row leaves "Zed42" in the record and the other
    // two expect to find "You" unchanged.
    record().SetNickName("You");
    // The counter is set up before the editor opens and read through the pointer after the click,
    // so it covers the whole round and starts afresh in the next.
    auto refreshes = CountRefreshes(qb::UI_Base_EventName::RefreshSelfBoardName);
    UIFormRename* editor = Open<UIFormRename>();
    ASSERT_NE(editor, nullptr);
    Type(c.typed);
    (c.viaClose ? editor->btn_close : editor->btn_confirm)->onClick().Invoke();
    EXPECT_EQ(record().GetNickName(), c.nick);
    EXPECT_EQ(*refreshes, c.refreshes);
    Frames(40);
    EXPECT_FALSE(IsOpen("UIFormRename"));
    auto saved = qb::FileCacheUtil::ReadLocal(qb::UserManager::kCacheName);
    auto stored = saved ? qb::UserManager::Deserialize(*saved) : std::nullopt;
    // The stored file is compared only where a save is expected. The other rows prove themselves
    // through the record and the refresh count, and what the file holds then does not matter to
    // them.
    if (c.refreshes) {
      // Must stop the test on failure: the next line dereferences the optional name, which is
      // empty if the file is absent, cannot be parsed or has no name.
      ASSERT_TRUE(stored && stored->nickName);
      EXPECT_EQ(*stored->nickName, c.nick);
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}
