/*
 * Checks a calendar of daily levels in which each date maps to a level id, months are shown as
 * pages, and finished days earn trophies. A test first fixes the date and loads the model through
 * LoadOn, then marks days as finished and asks the model what it would show. Load places the page
 * on the clock's today, so the clock has to be set before it runs. The last test follows the data
 * between the model, the user's record and the saved copy, showing which fields are shared and
 * which wait for SaveData.
 */
#include "events/challenge/ChallengeSystem.h"

#include <memory>
#include <optional>

#include "EventsFixture.h"
#include "foundation/FakeClock.h"
#include "foundation/TimeUtil.h"

using qb::ChallengeSystem;
using qb::DateTime;
using qb::DateTimeKind;

namespace {
DateTime Local(int y, int m, int d) { return DateTime(y, m, d, 0, 0, 0, 0, DateTimeKind::Local); }

class ChallengeSystemTest : public eventstest::EventsTest {
 protected:
  ChallengeSystem& Challenge() { return *ChallengeSystem::GetInstance(); }
  // Sets the local clock to noon of that day and loads the model with a table opening at 20.
  void LoadOn(int y, int m, int d) {
    // Ends the previous fake clock before the next one is built, so two of them never overlap when
    // a test calls this repeatedly.
    clock.reset();
    // Noon keeps the calendar date the same for a local offset from -12 up to just under +12
    // hours.
    clock.emplace(DateTime(y, m, d, 12, 0, 0, 0, DateTimeKind::Utc));
    Challenge().Load();
    auto table = std::make_shared<qb::RDChallengeData>();
    table->openLevel = 20;
    Challenge().CData = table;
  }
  // Marks the given number of consecutive days as finished, the starting day included. Finish(1
  // March, 9) covers 1 to 9 March.
  void Finish(const DateTime& from, int days) {
    for (int i = 0; i < days; ++i) Challenge().AddFinishId(Challenge().GetLevelId(from.AddDays(i)));
  }

  std::optional<qb::testing::FakeClock> clock;
};
}  // namespace

// An id is the number of days since 1 July 2023 plus one. 1 January 2024 lies 184 days later and
// gives 185; the leap day takes 244, which pushes 1 March to 245.
TEST_F(ChallengeSystemTest, LevelIdsCountDaysFromTheOpeningDate) {
  for (auto [date, id] : {std::pair{Local(2023, 7, 1), 1}, {Local(2023, 7, 31), 31}, {Local(2023, 8, 1), 32},
                          {Local(2024, 1, 1), 185}, {Local(2024, 2, 29), 244}, {Local(2024, 3, 1), 245},
                          {Local(2025, 7, 1), 732}}) {
    // Each pass reloads the same model, so Load itself has to move the page and the index to the
    // new day.
    LoadOn(date.Year(), date.Month(), date.Day());
    EXPECT_EQ(Challenge().GetLevelId(DateTime::Today()), id) << date.Year() << "-" << date.Month() << "-" << date.Day();
    // the page opens on today, today not being completed
    EXPECT_EQ(Challenge().CurIndex, date.Day());
    EXPECT_EQ(Challenge().GetCurLevelId(), id);
  }
}

// Searches the shown month backwards from its last playable day, which is today in the current
// month and the month's end in a past one. The result is also stored in CurIndex, with 0 meaning
// that nothing is left to play.
TEST_F(ChallengeSystemTest, UpdateIndexPicksTheLatestUnfinishedDayUpToToday) {
  LoadOn(2024, 3, 10);
  EXPECT_EQ(Challenge().UpdateIndex(), 10);
  Finish(Local(2024, 3, 10), 1);
  EXPECT_EQ(Challenge().UpdateIndex(), 9);
  // Adds 1 to 9 March to the finished 10th, so no day up to today remains although the month
  // itself goes on.
  Finish(Local(2024, 3, 1), 9);
  EXPECT_EQ(Challenge().UpdateIndex(), 0);
  EXPECT_EQ(Challenge().CurIndex, 0);
  // a past month: its last unfinished day (February 2024 has 29)
  Challenge().CurPage = Challenge().CurPage.AddMonths(-1);
  EXPECT_EQ(Challenge().UpdateIndex(), 29);
  // Finishes 28 and 29 February, which leaves the 27th as the latest open day.
  Finish(Local(2024, 2, 28), 2);
  EXPECT_EQ(Challenge().UpdateIndex(), 27);
  // months before the opening and after today have nothing to play
  Challenge().CurPage = Local(2023, 6, 15);
  EXPECT_EQ(Challenge().UpdateIndex(), 0);
  Challenge().CurPage = Local(2024, 4, 1);
  EXPECT_EQ(Challenge().UpdateIndex(), 0);
  Challenge().CurPage = Local(2023, 7, 31);
  EXPECT_EQ(Challenge().UpdateIndex(), 31);
  EXPECT_EQ(Challenge().GetCurLevelId(), 31);
}

// A month gives its first trophy at 7 finished days, the second at 14 and the third when all its
// days are done.
TEST_F(ChallengeSystemTest, MonthProgressAndTrophiesCountOnlyTheirMonth) {
  LoadOn(2024, 3, 10);
  DateTime february = Local(2024, 2, 1);
  Finish(february, 6);
  EXPECT_EQ(Challenge().GetCurMonthPro(february), 6);
  EXPECT_EQ(Challenge().GetMonthTrophies(february), 0);
  Finish(february.AddDays(6), 1);
  EXPECT_EQ(Challenge().GetMonthTrophies(february), 1);
  Finish(february.AddDays(7), 7);
  EXPECT_EQ(Challenge().GetMonthTrophies(february), 2);
  // Brings the count to 28, a full February in other years but one day short in 2024, so the third
  // trophy is still held back.
  Finish(february.AddDays(14), 14);
  EXPECT_EQ(Challenge().GetCurMonthPro(february), 28);
  EXPECT_EQ(Challenge().GetMonthTrophies(february), 2);
  // the leap day completes February and leaves March alone
  Finish(Local(2024, 2, 29), 1);
  EXPECT_EQ(Challenge().GetMonthTrophies(february), 3);
  // The date passed in stands for its whole month; its day part does not limit the count.
  EXPECT_EQ(Challenge().GetCurMonthPro(Local(2024, 3, 5)), 0);
  EXPECT_EQ(Challenge().GetCurMonthPro(Local(2024, 1, 31)), 0);
  // The second argument is the day that is looked up, within the month of the first.
  EXPECT_TRUE(Challenge().IsLevelCompleted(Local(2024, 2, 10), 29));
  EXPECT_FALSE(Challenge().IsLevelCompleted(Local(2024, 3, 10), 1));
}

// Four finished days out of five are not enough: today counts as well, and the result turns true
// once 5 July is added.
TEST_F(ChallengeSystemTest, AllCompletedNeedsEveryDayFromTheOpeningThroughToday) {
  LoadOn(2023, 7, 5);
  Finish(Local(2023, 7, 1), 4);
  EXPECT_FALSE(Challenge().IsAllCompleted());
  Finish(Local(2023, 7, 5), 1);
  EXPECT_TRUE(Challenge().IsAllCompleted());
  EXPECT_EQ(Challenge().UpdateIndex(), 0);
}

TEST_F(ChallengeSystemTest, DatesInsideTheCalendar) {
  LoadOn(2024, 3, 10);
  // Both ends of the range, the opening date and today, belong to the calendar.
  EXPECT_TRUE(Challenge().IsInDate(Local(2023, 7, 1)));
  EXPECT_FALSE(Challenge().IsInDate(Local(2023, 6, 30)));
  EXPECT_TRUE(Challenge().IsInDate(Local(2024, 3, 10)));
  EXPECT_FALSE(Challenge().IsInDate(Local(2024, 3, 11)));
  // IsUnlock compares with today alone, so a date before the opening passes here while IsInDate
  // would refuse it.
  EXPECT_TRUE(ChallengeSystem::IsUnlock(Local(2020, 1, 1)));
  EXPECT_FALSE(ChallengeSystem::IsUnlock(Local(2024, 3, 11)));
}

TEST_F(ChallengeSystemTest, OpeningTutorialRedDotAndIntroDay) {
  LoadOn(2024, 3, 10);
  User().topLevelId = 19;
  EXPECT_FALSE(Challenge().IsOpen());
  EXPECT_FALSE(Challenge().GetIsShowRedPoint());
  User().topLevelId = 20;
  EXPECT_TRUE(Challenge().IsOpen());
  // The tutorial is tied to the exact opening level 20; level 21 no longer shows it, and neither
  // does 20 once IsTeach is set.
  EXPECT_TRUE(Challenge().IsShowTeach(20));
  EXPECT_FALSE(Challenge().IsShowTeach(21));
  EXPECT_TRUE(Challenge().GetIsShowRedPoint());
  // The red dot needs an open event and an unfinished today, so finishing today's level puts it
  // out.
  Finish(DateTime::Today(), 1);
  EXPECT_FALSE(Challenge().GetIsShowRedPoint());
  Challenge().IsTeach = true;
  EXPECT_FALSE(Challenge().IsShowTeach(20));

  EXPECT_FALSE(Challenge().IsShowOpenFormToday());
  // The field holds a local day number, and the form counts as shown today when it equals the
  // current one.
  Challenge().OpenFormShowDays = static_cast<int32_t>(qb::TimeUtil::LocalDayNumber());
  EXPECT_TRUE(Challenge().IsShowOpenFormToday());
}

TEST_F(ChallengeSystemTest, TheListsAreTheRecordsOwnAndSaveDataStoresTheRest) {
  LoadOn(2024, 3, 10);
  // a fresh record has no finished set until the model hands its own over
  EXPECT_FALSE(User().challengeRef.finishLevelId);
  Challenge().AddFinishId(250);
  // Repeats both additions on purpose: finished ids form a set and keep 250 once, while video ids
  // form a list and keep 249 twice.
  Challenge().AddFinishId(250);
  Challenge().AddVideoOverId(249);
  Challenge().AddVideoOverId(249);
  EXPECT_EQ(User().challengeRef.videoOverId, (std::vector<int32_t>{249, 249}));
  EXPECT_TRUE(Challenge().IsVideoOver(249));
  EXPECT_FALSE(Challenge().IsVideoOver(250));
  Challenge().IsTeach = true;
  Challenge().OpenFormShowDays = 19792;
  Challenge().SaveData();
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->challengeRef.finishLevelId, (std::set<int32_t>{250}));
  EXPECT_TRUE(saved->challengeRef.isTeach);
  EXPECT_EQ(saved->challengeRef.formShowDays, 19792);
  // now the record's own set: a later add reaches it at once
  Challenge().AddFinishId(251);
  EXPECT_EQ(User().challengeRef.finishLevelId, (std::set<int32_t>{250, 251}));

  // Load takes the record afresh (a cloud copy) and keeps the run flags
  Challenge().IsWinLevel = true;
  Challenge().IsShowRedPoint = false;
  // Replaces the whole set in the record, so the model has to take up the new one on Load instead
  // of holding on to 250 and 251.
  User().challengeRef.finishLevelId = std::set<int32_t>{1, 2};
  User().challengeRef.formShowDays = 5;
  Challenge().Load();
  EXPECT_TRUE(Challenge().IsWinLevel);
  EXPECT_FALSE(Challenge().IsShowRedPoint);
  EXPECT_EQ(Challenge().OpenFormShowDays, 5);
  EXPECT_TRUE(Challenge().IsLevelCompleted(Local(2023, 7, 1), 2));
  // 6 March 2024 has id 245 + 5 = 250, which was finished before the record's set was replaced.
  EXPECT_FALSE(Challenge().IsLevelCompleted(Local(2024, 3, 1), 6));
}
