// The challenge calendar as the side icon's pop-up, from the shipped window: the month's grid,
// the play buttons of the selected day, paging, starting a level, and the completion after a
// won challenge level; headless pictures in screenshots/UIFormChallenge*.png.
#include "events/challenge/UIFormChallenge.h"

#include <filesystem>

#include "ChallengeFixture.h"
#include "engine_sdl/SceneFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "corelib/window/UI_Base.h"
#include "engine/anim/TrackEntry.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/challenge/ChallengeCalendar.h"
#include "events/challenge/Data_list.h"
#include "scene/MarrowGraphic_Extend.h"
#include "services/refresh/UI_Base_EventName.h"

namespace {

using qb::ChallengeCalendar;
using qb::Data_list;
using qb::UIFormChallenge;

// Opens the challenge calendar on a fixed date, 10 March 2024, and checks its grid, selection,
// play buttons, progress bars and trophies. A test first seeds completed days and the won-level
// flag, then calls OpenCalendar, which stores the calendar that the other helpers read, so they
// cannot be used before it. Looks, Month and Buttons reduce what is visible to letters or an enum
// value, which lets a whole month be compared as one string. The window alias runs the same
// fixture against a real display for the drawing test.
class UIFormChallengeTest : public e2etest::ChallengeTest {
 protected:
  // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. A
  // failed opening leaves calendar null, and a second call replaces the earlier pointer.
  UIFormChallenge* OpenCalendar() {
    auto* window = Open<UIFormChallenge>();
    EXPECT_NE(window, nullptr);
    calendar = window ? window->calendar.Get() : nullptr;
    EXPECT_NE(calendar, nullptr);
    return window;
  }
  // Days count from 1 and the list from 0. A day outside the month makes at() throw instead of
  // reading past the list.
  Data_list& Cell(int day) const { return *calendar->itemList.at(static_cast<size_t>(day - 1)); }
  // What a day cell shows: "-" locked, "v" completed, "S" selected, "o" playable.
  std::string Looks(int day) const {
    Data_list& cell = Cell(day);
    // The first visible part decides, in this order. A cell that shows none of them gives "?",
    // which makes a comparison of the month fail at that day.
    if (Shown(cell.btn_completed)) return "v";
    if (Shown(cell.btn_selected)) return "S";
    if (Shown(cell.btn_no_selected)) return "o";
    return Shown(cell.text_unlock) ? "-" : "?";
  }
  std::string Month() const {
    std::string days;
    for (size_t d = 1; d <= calendar->itemList.size(); ++d) days += Looks(static_cast<int>(d));
    return days;
  }
  std::string Trophy(int n) const {
    // Trophies count from 1. The name is that of the animation on track 0, or empty when nothing
    // plays there.
    auto entry = calendar->img_collect[static_cast<size_t>(n - 1)]->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  ChallengeCalendar::PlayButton Buttons() const {
    if (Shown(calendar->btn_play)) return ChallengeCalendar::PlayButton::Play;
    if (Shown(calendar->btn_play_video)) return ChallengeCalendar::PlayButton::Video;
    // This one is tested for null before it is asked whether it is active in the hierarchy.
    if (calendar->btn_ad_loading && calendar->btn_ad_loading->activeInHierarchy()) return ChallengeCalendar::PlayButton::Loading;
    return ChallengeCalendar::PlayButton::None;
  }

  // Not owned; it belongs to the window opened last.
  ChallengeCalendar* calendar = nullptr;
};

using UIFormChallengeWindowTest = sdltest::InWindow<UIFormChallengeTest>;

}  // namespace

TEST_F(UIFormChallengeTest, TheMonthShowsEachDayInItsSlotAndStateWithTodaySelected) {
  // Days 1 to 6 and day 8 make seven completed days and leave 7 and 9 as gaps, so completed and
  // playable cells both occur before today.
  CompleteMarch(1, 6);
  CompleteMarch(8, 8);
  OpenCalendar();
  ASSERT_EQ(calendar->itemList.size(), 31u);
  EXPECT_EQ(calendar->text_title_data->text(), "March 2024");
  EXPECT_EQ(calendar->text_progress[2]->text(), "31");
  // March 2024 begins on a Friday: day 1 in slot 6, day 31 in slot 36
  EXPECT_EQ(Cell(1).transform()->parent()->gameObject()->name(), "data_06");
  // Slots run from Sunday, so Friday is the sixth and day d lies in slot d + 5: 31 + 5 = 36.
  EXPECT_EQ(Cell(31).transform()->parent()->gameObject()->name(), "data_36");
  // Days 1 to 6 and 8 are completed, 7 and 9 playable, 10 selected, and the 21 days after today
  // locked.
  EXPECT_EQ(Month(), "vvvvvvovoS---------------------");
  // The mark belongs to the date, not to the selection.
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(Cell(d).icon_today->activeSelf(), d == 10) << d;
  EXPECT_EQ(Buttons(), ChallengeCalendar::PlayButton::Play) << "today is free";
  EXPECT_FALSE(Shown(calendar->btn_next)) << "no month after today's";
  EXPECT_TRUE(Shown(calendar->btn_last));
  // seven days done: the first bar full and its trophy won
  EXPECT_FLOAT_EQ(calendar->sliders[0]->value(), 1);
  EXPECT_FLOAT_EQ(calendar->sliders[1]->value(), 0);
  EXPECT_EQ(Trophy(1), "unlock_show_01");
  EXPECT_EQ(Trophy(2), "lock_show_02");
  Seconds(1);
  EXPECT_EQ(Trophy(1), "unlock_stand_01") << "the stand follows the show";
  auto image = Picture("UIFormChallenge");
  ASSERT_TRUE(image);
  // day 1 (slot 6) completed, today selected, the play button under the grid
  ExpectColour(*image, 516, 489, SpriteTexel("Art/challenge", "cell_completed", 0.2f, 0.6f), "a completed day");
  // Day 10 is in slot 15, the first of the third row. Against day 1 in slot 6 that is five columns
  // left and two rows down: 516 - 5 * 90 = 66 and 489 + 2 * 74 = 637. The expected colour is taken
  // from the sprite's own art.
  ExpectColour(*image, 66, 637, SpriteTexel("Art/challenge", "cell_selected", 0.2f, 0.6f), "the selected day");
  ExpectColour(*image, 300, 975, SpriteTexel("Art/ui", "button_green", 0.5f, 0.65f), "the play button");
  calendar->btn_trophy->onClick().Invoke();
  Frames(3);
  EXPECT_TRUE(IsOpen("UIFormTrophyAll"));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormChallengeTest, APastDayNeedsAVideoUnlessOneUnlockedIt) {
  OpenCalendar();
  // Set before a day is chosen, because choosing it decides between the loading and the video
  // button.
  engine::Settings::Set("sdk.rewardAdReady", false);
  Cell(9).btn_no_selected->onClick().Invoke();
  EXPECT_EQ(calendar->curIndex, 9);
  // The choice is kept in the shared challenge state as well as in the calendar.
  EXPECT_EQ(Challenge().CurIndex, 9);
  EXPECT_EQ(Looks(9), "S");
  EXPECT_EQ(Looks(10), "o") << "the day selected before is let go";
  EXPECT_EQ(Buttons(), ChallengeCalendar::PlayButton::Loading);
  EXPECT_EQ(Sent("allshow,allshow_challenge,level,30"), 1) << "the pop-up reports the offer at once";
  engine::Settings::Set("sdk.rewardAdReady", true);
  Cell(8).btn_no_selected->onClick().Invoke();
  EXPECT_EQ(Buttons(), ChallengeCalendar::PlayButton::Video);
  EXPECT_EQ(Sent("show,show_challenge,level,30"), 1);
  // The unlock is stored under the level id of the date, and before the cell is clicked, so the
  // click finds it and offers free play.
  Challenge().AddVideoOverId(Challenge().GetLevelId(Day(2024, 3, 7)));
  Cell(7).btn_no_selected->onClick().Invoke();
  EXPECT_EQ(Buttons(), ChallengeCalendar::PlayButton::Play);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormChallengeTest, PagingRunsFromTheOpeningMonthToThisMonthAndSelectsEachMonthsLatestOpenDay) {
  OpenCalendar();
  calendar->btn_last->onClick().Invoke();
  EXPECT_EQ(Challenge().CurPage.Month(), 2);
  ASSERT_EQ(calendar->itemList.size(), 29u) << "a leap February";
  // The whole month is past, so its latest open day is the last one.
  EXPECT_EQ(calendar->curIndex, 29);
  EXPECT_EQ(Looks(29), "S");
  EXPECT_TRUE(Shown(calendar->btn_next));
  EXPECT_EQ(Buttons(), ChallengeCalendar::PlayButton::Video);
  int steps = 0;
  // The limit of 20 ends the loop if the button never hides.
  while (Shown(calendar->btn_last) && steps < 20) {
    calendar->btn_last->onClick().Invoke();
    ++steps;
  }
  EXPECT_EQ(steps, 7) << "February 2024 back to July 2023";
  EXPECT_EQ(calendar->curPage.Year(), 2023);
  EXPECT_EQ(calendar->curPage.Month(), 7);
  EXPECT_EQ(calendar->text_title_data->text(), "July 2023");
  // The button is hidden here, so the step is made directly: StepMonth must hold the limit itself.
  calendar->StepMonth(-1);
  EXPECT_EQ(calendar->curPage.Month(), 7) << "nothing before the opening month";
  EXPECT_EQ(calendar->curIndex, 31);
  // From July 2023, eight steps lead to March 2024.
  for (int i = 0; i < 8; ++i) calendar->StepMonth(1);
  EXPECT_EQ(calendar->curPage.Year(), 2024);
  EXPECT_EQ(calendar->curPage.Month(), 3) << "the current month, and no further";
  EXPECT_EQ(calendar->curIndex, 10);
  // Nothing is completed in this test, so the nine days before today are playable.
  EXPECT_EQ(Month(), std::string(9, 'o') + "S" + std::string(21, '-'));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormChallengeTest, PlayingStartsTheSelectedDaysLevelOnceAndCloses) {
  OpenCalendar();
  Cell(3).btn_no_selected->onClick().Invoke();
  // the video is shown, then watched: the level starts on the first, the second switch is refused
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshChallengePlay);
  EXPECT_TRUE(qb::GameData::isChallengeStage);
  EXPECT_EQ(qb::GameData::currentLevelId, Challenge().GetLevelId(Day(2024, 3, 3)));
  EXPECT_TRUE(qb::CustomSceneManager::GetInstance()->IsSwitching());
  // Sent without a frame in between, while the scene switch begun by the first one is still
  // running.
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshChallengePlay);
  Frames(40);
  EXPECT_FALSE(IsOpen("UIFormChallenge")) << "the pop-up closes once it has started a level";
}

TEST_F(UIFormChallengeTest, WithoutNetworkPlayOpensTheTipAndStartsNothing) {
  GoOffline();
  OpenCalendar();
  // Today is free, so the play button is there without a video; the network alone stops the start.
  calendar->btn_play->onClick().Invoke();
  Frames(2);
  EXPECT_TRUE(IsOpen("UIFormTips"));
  EXPECT_FALSE(qb::GameData::isChallengeStage);
  EXPECT_TRUE(IsOpen("UIFormChallenge"));
}

TEST_F(UIFormChallengeTest, AWonDayFliesInCompletesFillsItsBarAndChangesTheTrophyAtSeven) {
  CompleteMarch(1, 6);
  // The won day is already stored as completed, which makes seven with days 1 to 6. The flag below
  // is what holds its display back until the coin has landed.
  CompleteMarch(10, 10);
  Challenge().IsWinLevel = true;
  // Both flags are set to show their different ends: this one is cleared on opening, the won flag
  // only after the completion has played.
  Challenge().IsFailLevel = true;
  UIFormChallenge* window = OpenCalendar();
  EXPECT_FALSE(Challenge().IsFailLevel) << "the pop-up clears the lost-level flag";
  EXPECT_EQ(Looks(10), "o") << "the won day waits for its completion";
  EXPECT_NEAR(calendar->sliders[0]->value(), 6 / 7.0f, 1e-5f) << "the bar shows the day before";
  EXPECT_FALSE(window->all->blocksRaycasts()) << "input waits for the completion";
  Seconds(1.1f);
  EXPECT_TRUE(Shown(calendar->coin_big)) << "the big coin flies";
  auto flying = Picture("UIFormChallenge_completion");
  ASSERT_TRUE(flying);
  engine::Vec3 coin = calendar->coin_big->transform()->position();
  // Day 10 is a Sunday in the leftmost column, so a coin coming from the centre is still to the
  // right of it.
  EXPECT_GT(coin.x, Cell(10).transform()->position().x) << "on its way in from the centre";
  Seconds(1.2f);
  EXPECT_EQ(Looks(10), "v");
  // Days 1 to 6 and 10 are done, which leaves 9 as the latest of the open days 7, 8 and 9.
  EXPECT_EQ(calendar->curIndex, 9) << "the latest open day is selected next";
  EXPECT_EQ(Looks(9), "S");
  EXPECT_FALSE(calendar->coin_big) << "the big coin is gone";
  Seconds(1.0f + 1.1f);
  EXPECT_FALSE(calendar->showChange);
  EXPECT_FLOAT_EQ(calendar->sliders[0]->value(), 1);
  EXPECT_FALSE(Challenge().IsWinLevel);
  // A trophy won while the calendar is open plays its change, not the show used when it was
  // already won on opening.
  EXPECT_EQ(Trophy(1), "change_01");
  EXPECT_TRUE(window->all->blocksRaycasts());
  Seconds(2);
  EXPECT_EQ(Trophy(1), "unlock_stand_01");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormChallengeTest, AWonDayBelowAThresholdOnlyFillsItsBar) {
  CompleteMarch(1, 9);
  CompleteMarch(10, 10);
  Challenge().IsWinLevel = true;
  OpenCalendar();
  // The second bar starts after the first seven days: nine days done before the win give 9 - 7 = 2
  // sevenths, and the tenth makes it 3.
  EXPECT_NEAR(calendar->sliders[1]->value(), 2 / 7.0f, 1e-5f);
  Seconds(6);
  EXPECT_NEAR(calendar->sliders[1]->value(), 3 / 7.0f, 1e-5f);
  // Ten days are short of the fourteen that fill this bar, so its trophy stays locked.
  EXPECT_EQ(Trophy(2), "lock_stand_02");
  // Zero stands for no selected day, since days count from 1.
  EXPECT_EQ(calendar->curIndex, 0) << "nothing left to play this month";
  EXPECT_EQ(Buttons(), ChallengeCalendar::PlayButton::None);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormChallengeTest, TheSmallCoinsTrailWidensWithAScreenLargerThanTheDesign) {
  auto trailOf = [this] {
    // The argument true includes inactive objects, so the trail is found even while the coin is
    // hidden. The lambda reads calendar at the call and so follows the reopened one.
    return calendar->challenge_coin_fly->gameObject()->GetComponentInChildren<engine::TrailRenderer>(true)->widthMultiplier();
  };
  OpenCalendar();
  EXPECT_FLOAT_EQ(trailOf(), 1) << "at 720 x 1280";
  engine::Screen::SetSize(1080, 1600);
  // Opened again so that the trail is set up for the new screen size.
  OpenCalendar();
  // The mean of both scales: (1.5 + 1.25) / 2 = 1.375.
  EXPECT_FLOAT_EQ(trailOf(), (1080 / 720.0f + 1600 / 1280.0f) / 2);
}

TEST_F(UIFormChallengeWindowTest, TheWindowDrawsTheMonth) {
  CompleteMarch(1, 6);
  OpenCalendar();
  Seconds(0.5f);
  // The pixel positions below are those of a 720-wide picture, so another window size ends the
  // test here.
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  auto pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UIFormChallenge_window.png"));
  ExpectColour(*pixels, 516, 489, SpriteTexel("Art/challenge", "cell_completed", 0.2f, 0.6f), "a completed day");
  ExpectColour(*pixels, 300, 975, SpriteTexel("Art/ui", "button_green", 0.5f, 0.65f), "the play button");
}

TEST_F(UIFormChallengeTest, AMonthWithNothingLeftToPlayOpensOnTheMonthBefore) {
  CompleteMarch(1, 10);
  // Zero confirms that March has no open day left before the calendar is opened.
  ASSERT_EQ(Challenge().UpdateIndex(), 0);
  OpenCalendar();
  EXPECT_EQ(calendar->curPage.Month(), 2);
  EXPECT_EQ(Challenge().CurPage.Month(), 2);
  EXPECT_EQ(calendar->curIndex, 29);
  EXPECT_EQ(calendar->text_title_data->text(), "February 2024");
  calendar->btn_next->onClick().Invoke();
  // Moving to such a month by hand stays there; the step back to February belongs to opening.
  EXPECT_EQ(calendar->curIndex, 0) << "back on March: no selection";
  EXPECT_EQ(Buttons(), ChallengeCalendar::PlayButton::None);
}
