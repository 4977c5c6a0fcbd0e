// The rate, new-level and update prompts over their shipped layouts: what each answer records,
// reports and calls, which answers close the prompt, and the new-level count shown once.
#include "screens/prompts/UIFormRateus.h"

#include "SdkWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/prompts/UIFormNewLevel.h"
#include "screens/prompts/UIFormNewUpdate.h"

namespace {

using qb::UIFormRateus;

class UIFormRateusTest : public e2etest::SdkWindowTest {
 protected:
  // Returns the UserManager singleton itself, so a value a test sets here is the one the prompts
  // read. The accessors come in pairs: with an argument they write, without one they read.
  qb::UserManager& record() { return *qb::UserManager::GetInstance(); }
};

}  // namespace

TEST_F(UIFormRateusTest, LikeAndDislikeMarkThePromptAnsweredOnlyLikeRatesAndClosesAndCloseLeavesItOpenForLater) {
  // The three flags are separate because the answers differ: dislike counts as answered but
  // neither rates nor closes, while close shuts the prompt and leaves it unanswered.
  struct Case {
    const char* button;
    bool answered, rated, closes;
    const char* report;
  };
  const Case cases[] = {
      {"like", true, true, true, "trackEventToZel(rate_us, type,self_level,level,35,button,like)"},
      {"dislike", true, false, false, "trackEventToZel(rate_us, type,self_level,level,35,button,dislike)"},
      {"close", false, false, true, "trackEventToZel(rate_us, type,self_level,level,35,button,close)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Both resets are needed in each round. Without them the true recorded by like would still
    // stand when the close row expects false, and the logged rate() call of like would fail the
    // dislike row.
    record().IsRateUs(false);
    sdk->calls.clear();
    UIFormRateus* prompt = Open<UIFormRateus>();
    ASSERT_NE(prompt, nullptr);
    // This call makes the report say type,self_level with level 35. The settings test below leaves
    // it out and gets type,setting with no level.
    prompt->SetIsSeting(false, 35);
    engine::Button* button = std::string(c.button) == "like" ? prompt->btn_yes.Get()
                             : std::string(c.button) == "dislike" ? prompt->btn_no.Get() : prompt->btn_close.Get();
    button->onClick().Invoke();
    EXPECT_EQ(record().IsRateUs(), c.answered);
    EXPECT_EQ(Called("rate()"), c.rated);
    EXPECT_TRUE(Called(c.report)) << testing::PrintToString(sdk->CallLines());
    Frames(30);
    EXPECT_EQ(IsOpen("UIFormRateus"), !c.closes);
    // Only the dislike row comes here: its prompt stays up with the sorry tip, so it has to be
    // closed by hand before the next row opens its own.
    if (!c.closes) {
      EXPECT_TRUE(prompt->tips_sorry->activeSelf());
      prompt->Close(true);
      Frames(1);
    }
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormRateusTest, OpenedFromSettingsWithoutALevelTheReportNamesNoLevel) {
  UIFormRateus* prompt = Open<UIFormRateus>();
  ASSERT_NE(prompt, nullptr);
  prompt->btn_close->onClick().Invoke();
  EXPECT_TRUE(Called("trackEventToZel(rate_us, type,setting,button,close)")) << testing::PrintToString(sdk->CallLines());
}

TEST_F(UIFormRateusTest, TheNewLevelNoticeShowsHowManyLevelsAreNewOnceAndRecordsTheCount) {
  // Sets the recorded maximum 100 below the current one, which is where the 100 in the expected
  // text comes from.
  record().LastMaxLv(qb::LevelManager::MAX_LEVEL_COUNT - 100);
  auto* notice = Open<qb::UIFormNewLevel>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->desc->text(), "100 new levels are waiting for you. Have fun!");
  // Read before the button is pressed: opening the notice is enough to record the new maximum, so
  // the same levels are not announced twice.
  EXPECT_EQ(record().LastMaxLv(), qb::LevelManager::MAX_LEVEL_COUNT);
  Frames(30);  // the pop-in has played
  auto image = Picture("UIFormNewLevel");
  ASSERT_TRUE(image);
  EXPECT_LT(Distance(image->GetPixel(222, 810), Texel("button_green", 22, 60)), 0.15f) << "the Great button";
  notice->btn_great->onClick().Invoke();
  Frames(30);
  EXPECT_FALSE(IsOpen("UIFormNewLevel"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormRateusTest, TheUpdateButtonLeadsToTheStoreAndClosesThePrompt) {
  auto* prompt = Open<qb::UIFormNewUpdate>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->btn_update->gameObject()->activeSelf());
  engine::PointerEventData data;
  // Goes through the handler that takes pointer data, unlike the other prompts here, whose tests
  // invoke the button's onClick event.
  prompt->btn_update->OnClick(data);
  EXPECT_TRUE(Called("rate()"));
  Frames(30);
  EXPECT_FALSE(IsOpen("UIFormNewUpdate"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormRateusTest, TheRateAndUpdatePicturesShowTheirPanelsAndGreenButtons) {
  struct Case {
    const char* name;
    int buttonY;  // a row inside the green button, left of its label
  };
  for (const Case& c : {Case{"UIFormRateus", 836}, Case{"UIFormNewUpdate", 810}}) {
    SCOPED_TRACE(c.name);
    // The window type is a template argument and cannot come from the table, so the name picks the
    // call. Each branch compares with nullptr to give the conditional one common type, bool.
    ASSERT_TRUE(std::string(c.name) == "UIFormRateus" ? Open<UIFormRateus>() != nullptr : Open<qb::UIFormNewUpdate>() != nullptr);
    Frames(30);
    auto image = Picture(c.name);
    ASSERT_TRUE(image);
    EXPECT_LT(Distance(image->GetPixel(46, 640), Texel("panel_blue", 6, 80)), 0.2f) << "panel frame";
    EXPECT_LT(Distance(image->GetPixel(std::string(c.name) == "UIFormRateus" ? 182 : 222, c.buttonY), Texel("button_green", 22, 60)), 0.15f)
        << "green button";
    // Removed by name because the loop keeps no pointer to the window. Otherwise the first prompt
    // would still be up when the second picture is taken.
    qb::UI_Manager::GetInstance()->RemoveWindowByName(qb::UI_ManagerEx::kPopupLayer, c.name, true);
    Frames(1);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}
