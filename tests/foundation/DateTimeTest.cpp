/*
 * Checks calendar arithmetic on DateTime and the countdown to local midnight in TimeUtil. The
 * first three tests use fixed dates and read no clock. The last one installs a FakeClock, which
 * stays the clock source until it leaves scope, and moves it over a local midnight.
 */
#include "foundation/DateTime.h"

#include "foundation/FakeClock.h"
#include "foundation/TimeUtil.h"

#include <gtest/gtest.h>

#include <tuple>

using qb::DateTime;
using qb::DateTimeKind;
using qb::TimeUtil;

TEST(DateTimeCalendarTest, DaysInMonthKnowsLeapYears) {
  // Century years are the trap: 1900 divides by 100 but not by 400, so February has 28 days, while
  // 2000 divides by 400 and has 29.
  for (auto [y, m, days] : {std::tuple{2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2023, 1, 31},
                            {2023, 4, 30}, {2023, 12, 31}})
    EXPECT_EQ(DateTime::DaysInMonth(y, m), days) << y << "-" << m;
  EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
  EXPECT_THROW(DateTime::DaysInMonth(2023, 0), std::out_of_range);
}

TEST(DateTimeCalendarTest, AddMonthsClampsTheDayAndKeepsTheTime) {
  struct Case {
    DateTime from;
    int months;
    DateTime expected;
  };
  // A day missing from the target month becomes that month's last day, so January 31 plus 1 gives
  // February 28 or 29. Months carry into the year both ways: 25 months from July 2023 is two years
  // and one month, August 2025.
  for (const Case& c : {Case{DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
                        Case{DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
                        Case{DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
                        Case{DateTime(2023, 12, 15), 1, DateTime(2024, 1, 15)},
                        Case{DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
                        Case{DateTime(2023, 7, 1), 25, DateTime(2025, 8, 1)},
                        Case{DateTime(2023, 5, 31, 8, 30), 1, DateTime(2023, 6, 30, 8, 30)}})
    EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.Year() << "-" << c.from.Month() << " + " << c.months;
  EXPECT_EQ(DateTime(2023, 1, 31, 0, 0, 0, 0, DateTimeKind::Local).AddMonths(1).Kind(), DateTimeKind::Local);
}

TEST(DateTimeCalendarTest, DayOfWeekAndDaysBetween) {
  EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), 4);  // a Thursday
  EXPECT_EQ(DateTime(2023, 7, 1).DayOfWeek(), 6);  // a Saturday
  EXPECT_EQ(DateTime(2024, 2, 29, 23, 59).DayOfWeek(), 4);
  // A Monday gives 1, which fixes the numbering the other weekdays follow.
  EXPECT_EQ(DateTime(2001, 1, 1).DayOfWeek(), 1);

  // whole days between dates: the time of day does not count
  EXPECT_EQ(DateTime::DaysBetween(DateTime(2023, 7, 1), DateTime(2024, 3, 1)), 244);
  // Two minutes apart, yet one day, because the date changes in between.
  EXPECT_EQ(DateTime::DaysBetween(DateTime(2023, 7, 1, 23, 59), DateTime(2023, 7, 2, 0, 1)), 1);
  EXPECT_EQ(DateTime::DaysBetween(DateTime(2024, 3, 1), DateTime(2023, 7, 1)), -244);
}

TEST(DateTimeCalendarTest, TodayAndSecondsToMidnightFollowTheLocalClock) {
  // given 22:00 UTC in a zone three hours ahead: 01:00 of the next local day
  qb::testing::FakeClock clock(DateTime(2024, 2, 28, 22, 0, 0, 0, DateTimeKind::Utc), 3 * 3600);
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 2, 29));
  EXPECT_EQ(TimeUtil::SecondsToLocalMidnight(), 23 * 3600);
  // local 23:59:59 leaves one second; local midnight a whole day
  clock.Set(DateTime(2024, 2, 29, 20, 59, 59, 0, DateTimeKind::Utc));
  EXPECT_EQ(TimeUtil::SecondsToLocalMidnight(), 1);
  clock.AdvanceSeconds(1);
  // At midnight itself the countdown restarts at a full day and does not return 0.
  EXPECT_EQ(TimeUtil::SecondsToLocalMidnight(), 86400);
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 1));
}
