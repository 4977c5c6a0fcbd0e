// The calendar's rules over months: where each day sits in the grid, the bars and trophies a
// count of completed days shows, the one-day fill, the play buttons and the months it pages to.
#include "events/challenge/ChallengeCalendar.h"

#include <gtest/gtest.h>

#include "events/challenge/Data_list.h"
#include "events/challenge/Data_part.h"
#include "foundation/DateTime.h"

namespace {

using qb::ChallengeCalendar;
using qb::DateTime;
using PlayButton = ChallengeCalendar::PlayButton;

// Counts from 0 for Sunday to 6 for Saturday, which makes it the number of empty cells before day
// 1.
int FirstWeekday(int year, int month) { return DateTime(year, month, 1).DayOfWeek(); }

}  // namespace

// Slots count from 1, and a day's slot is its month's first weekday plus the day. July 2023 gives
// 6 + 1 = 7 for its first day and 6 + 31 = 37 for its last; February 2024 gives 4 + 29 = 33 for
// the leap day.
TEST(ChallengeCalendarTest, EachDaySitsInTheSlotAfterItsMonthsFirstWeekday) {
  const struct {
    int year, month, day, slot;
  } cases[] = {
      {2023, 7, 1, 7},    // July 2023 begins on a Saturday
      {2023, 7, 31, 37},  // ... so its last day fills the largest slot used
      {2023, 10, 1, 1},   // October 2023 begins on a Sunday
      {2023, 10, 31, 31},
      {2024, 2, 29, 33},  // the leap day of a February that begins on a Thursday
      {2026, 2, 1, 1},    // a February of exactly four weeks from a Sunday
      {2026, 2, 28, 28},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qb::Data_part::SlotOf(FirstWeekday(c.year, c.month), c.day), c.slot) << c.year << "-" << c.month << "-" << c.day;
  // No month needs more than the grid's 42 slots.
  for (int year = 2023; year <= 2030; ++year)
    for (int month = 1; month <= 12; ++month)
      EXPECT_LE(qb::Data_part::SlotOf(FirstWeekday(year, month), DateTime::DaysInMonth(year, month)), qb::Data_part::kSlots);
}

// The first two bars take seven days each and the third takes the rest of the month, so its size
// depends on the month's length. With 30 of 31 days done it shows (30 - 14) / (31 - 14) = 16 / 17.
// A trophy is won only when its bar is full.
TEST(ChallengeCalendarTest, TheBarsAndTrophiesFollowTheCompletedDays) {
  const struct {
    int completed, length;
    std::array<float, 3> bars;
    std::array<bool, 3> won;
  } cases[] = {
      {0, 31, {0, 0, 0}, {false, false, false}},
      {6, 31, {6 / 7.0f, 0, 0}, {false, false, false}},
      {7, 31, {1, 0, 0}, {true, false, false}},
      {13, 31, {1, 6 / 7.0f, 0}, {true, false, false}},
      {14, 31, {1, 1, 0}, {true, true, false}},
      {30, 31, {1, 1, 16 / 17.0f}, {true, true, false}},
      {31, 31, {1, 1, 1}, {true, true, true}},
      {29, 29, {1, 1, 1}, {true, true, true}},   // a leap February
      {28, 29, {1, 1, 14 / 15.0f}, {true, true, false}},
      {28, 28, {1, 1, 1}, {true, true, true}},
  };
  for (const auto& c : cases) {
    auto progress = ChallengeCalendar::ProgressOf(c.completed, c.length);
    for (size_t n = 0; n < 3; ++n) {
      EXPECT_FLOAT_EQ(progress.bars[n], c.bars[n]) << c.completed << " of " << c.length << ", bar " << n + 1;
      EXPECT_EQ(progress.unlocked[n], c.won[n]) << c.completed << " of " << c.length << ", trophy " << n + 1;
    }
  }
}

// The fill belongs to the bar that the latest day falls in, counted from 0: day 7 still ends bar
// 0, and day 8 starts bar 1. From day 15 on it is bar 2, where one day is worth 1 / (length - 14),
// such as 1 / 16 in a month of 30.
TEST(ChallengeCalendarTest, OneCompletedDayFillsItsBarByItsShare) {
  const struct {
    int completed, length, bar;
    float step;
  } cases[] = {
      {1, 31, 0, 1 / 7.0f}, {7, 31, 0, 1 / 7.0f}, {8, 31, 1, 1 / 7.0f}, {14, 30, 1, 1 / 7.0f},
      {15, 31, 2, 1 / 17.0f}, {15, 30, 2, 1 / 16.0f}, {29, 29, 2, 1 / 15.0f}, {28, 28, 2, 1 / 14.0f},
  };
  for (const auto& c : cases) {
    auto [bar, step] = ChallengeCalendar::FillOf(c.completed, c.length);
    EXPECT_EQ(bar, c.bar) << c.completed << " of " << c.length;
    EXPECT_FLOAT_EQ(step, c.step) << c.completed << " of " << c.length;
    // the day before plus the fill is the bar the day shows
    float before = ChallengeCalendar::ProgressOf(c.completed - 1, c.length).bars[static_cast<size_t>(bar)];
    // Adding two fractions rounds differently from computing the total at once, so this allows a
    // small tolerance. For day 29 of 29 the sum is 14 / 15 + 1 / 15, against a full bar of 1.
    EXPECT_NEAR(before + step, ChallengeCalendar::ProgressOf(c.completed, c.length).bars[static_cast<size_t>(bar)], 1e-5f);
  }
  // Trophies count from 1 here, unlike the bars, and 0 means that this day wins none. The answer
  // is given for the exact winning day alone: day 8 gives 0 although the first trophy is already
  // unlocked, and day 29 wins the third only in a month of 29 days.
  EXPECT_EQ(ChallengeCalendar::TrophyWon(7, 31), 1);
  EXPECT_EQ(ChallengeCalendar::TrophyWon(14, 30), 2);
  EXPECT_EQ(ChallengeCalendar::TrophyWon(29, 29), 3);
  EXPECT_EQ(ChallengeCalendar::TrophyWon(29, 31), 0);
  EXPECT_EQ(ChallengeCalendar::TrophyWon(8, 31), 0);
}

// The checks have an order. No selection hides the buttons even with a video ready, and today or a
// day already unlocked can be played without one. Only for other past days does the video's
// readiness choose between the video button and the loading one.
TEST(ChallengeCalendarTest, ThePlayButtonsFollowTheSelectedDay) {
  const struct {
    const char* what;
    int curIndex;
    bool today, videoOver, videoReady;
    PlayButton shown;
  } cases[] = {
      {"nothing selected", 0, false, false, true, PlayButton::None},
      {"today is free", 12, true, false, false, PlayButton::Play},
      {"a past day unlocked by a video", 3, false, true, false, PlayButton::Play},
      {"a past day with a video ready", 3, false, false, true, PlayButton::Video},
      {"a past day while no video is ready", 3, false, false, false, PlayButton::Loading},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChallengeCalendar::PlayButtonFor(c.curIndex, c.today, c.videoOver, c.videoReady), c.shown) << c.what;
}

// Both end months are included, and the year counts along with the month: December 2023 is shown
// although 12 is greater than the 3 of today's month.
TEST(ChallengeCalendarTest, PagingStaysBetweenTheOpeningMonthAndTodaysMonth) {
  const DateTime open(2023, 7, 1), today(2024, 3, 10);
  EXPECT_TRUE(ChallengeCalendar::IsShownMonth(DateTime(2023, 7, 31), open, today));
  EXPECT_FALSE(ChallengeCalendar::IsShownMonth(DateTime(2023, 6, 30), open, today));
  // the current month by its month, whatever day the page carries
  EXPECT_TRUE(ChallengeCalendar::IsShownMonth(DateTime(2024, 3, 31), open, today));
  EXPECT_FALSE(ChallengeCalendar::IsShownMonth(DateTime(2024, 4, 1), open, today));
  EXPECT_TRUE(ChallengeCalendar::IsShownMonth(DateTime(2023, 12, 31), open, today)) << "across a year";
}

// A name is the state's text, an underscore and the trophy's number padded to two digits, so
// trophy 3 ends in "_03".
TEST(ChallengeCalendarTest, TrophyAnimationsAreNamedByStateAndNumber) {
  using State = ChallengeCalendar::AniState;
  EXPECT_EQ(ChallengeCalendar::TrophyAnimation(ChallengeCalendar::StateToString(State::eLockShow), 1), "lock_show_01");
  EXPECT_EQ(ChallengeCalendar::TrophyAnimation(ChallengeCalendar::StateToString(State::eUnlockStand), 3), "unlock_stand_03");
  EXPECT_EQ(ChallengeCalendar::StateToString(State::eChange), "change");
  EXPECT_EQ(ChallengeCalendar::StateToString(State::eGet), "get");
  EXPECT_EQ(ChallengeCalendar::StateToString(State::eNull), "");
}

// The arguments are whether the day is selected, whether it is completed and whether its date has
// been reached. A date not yet reached locks the cell before selection is considered.
TEST(ChallengeCalendarTest, ADayCellsStateComesFromItsDateCompletionAndSelection) {
  using State = qb::Data_list::State;
  EXPECT_EQ(qb::Data_list::StateOf(false, false, false), State::Locked) << "after today";
  EXPECT_EQ(qb::Data_list::StateOf(true, false, false), State::Locked) << "after today, even selected";
  EXPECT_EQ(qb::Data_list::StateOf(false, true, true), State::Completed);
  EXPECT_EQ(qb::Data_list::StateOf(true, false, true), State::Selected);
  EXPECT_EQ(qb::Data_list::StateOf(false, false, true), State::Unselected);
  // Selection and completion together give neither Selected nor Completed, so the two flags cannot
  // be checked one after the other without handling this pair.
  EXPECT_EQ(qb::Data_list::StateOf(true, true, true), State::Unselected) << "the day just won, before its completion";
}
