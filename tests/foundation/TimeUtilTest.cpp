#include "foundation/TimeUtil.h"

#include "foundation/FakeClock.h"

#include <gtest/gtest.h>

using qb::DateTime;
using qb::DateTimeKind;
using qb::TimeUtil;

TEST(TimeUtilTest, UnixTimeFromTheInstalledClock) {
  // given the clock at 2024-03-10 12:34:56.789 UTC
  qb::testing::FakeClock clock(DateTime(2024, 3, 10, 12, 34, 56, 789, DateTimeKind::Utc));
  // then the stamps count from 1970 in UTC
  EXPECT_EQ(TimeUtil::CurrentTimeSecond(), 1710074096);
  EXPECT_EQ(TimeUtil::CurrentTimeMillisecond(), 1710074096789);
}

TEST(TimeUtilTest, ConvertDateTimepTakesLocalTimesAsLocal) {
  // given a zone two hours ahead of UTC
  qb::testing::FakeClock clock(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), 2 * 3600);
  // then a UTC time is used as it is, and local and unspecified ones are shifted back
  EXPECT_EQ(TimeUtil::ConvertDateTimep(DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc)), 86400);
  EXPECT_EQ(TimeUtil::ConvertDateTimep(DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Local)), 86400 - 7200);
  EXPECT_EQ(TimeUtil::ConvertDateTimep(DateTime(1970, 1, 2)), 86400 - 7200);
  // and times before 1970 truncate toward zero
  EXPECT_EQ(TimeUtil::ConvertDateTimep(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)), 0);
}

TEST(TimeUtilTest, GetTimeAddsTheStampToLocalMidnightOf1970) {
  DateTime t = TimeUtil::GetTime("86461");
  EXPECT_EQ(t.Kind(), DateTimeKind::Local);
  EXPECT_EQ(t, DateTime(1970, 1, 2, 0, 1, 1, 0, DateTimeKind::Local));
  // a millisecond stamp is cut to its first ten characters
  EXPECT_EQ(TimeUtil::GetTime("1710074096789"), TimeUtil::GetTime("1710074096"));
  EXPECT_THROW(TimeUtil::GetTime("12ab"), std::invalid_argument);
  EXPECT_THROW(TimeUtil::GetTime(""), std::invalid_argument);
}

TEST(TimeUtilTest, LocalDayNumberFollowsTheLocalDate) {
  // given 23:30 UTC on day 19792 (2024-03-10) in a zone one hour ahead: already the next local day
  qb::testing::FakeClock clock(DateTime(2024, 3, 10, 23, 30, 0, 0, DateTimeKind::Utc), 3600);
  EXPECT_EQ(TimeUtil::LocalDayNumber(), 19793);
  clock.AdvanceSeconds(-3600);
  EXPECT_EQ(TimeUtil::LocalDayNumber(), 19792);
}

TEST(DateTimeTest, CalendarFieldsRoundTrip) {
  for (auto [y, m, d] : {std::tuple{1, 1, 1}, {1970, 1, 1}, {2000, 2, 29}, {2023, 12, 31}, {9999, 12, 31}}) {
    DateTime t(y, m, d, 13, 14, 15, 16);
    EXPECT_EQ(t.Year(), y);
    EXPECT_EQ(t.Month(), m);
    EXPECT_EQ(t.Day(), d);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 14);
    EXPECT_EQ(t.Second(), 15);
    EXPECT_EQ(t.Millisecond(), 16);
    EXPECT_EQ(t.Date(), DateTime(y, m, d));
  }
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, LocalConversionsUseTheClockZone) {
  qb::testing::FakeClock clock(DateTime(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc), -5 * 3600);
  DateTime local = DateTime::Now();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Hour(), 5);
  EXPECT_EQ(local.ToUniversalTime(), DateTime::UtcNow());
  EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
}
