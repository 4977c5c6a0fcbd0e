/*
 * Checks time stamps and day bounds. A fake clock fixes both the current time and the zone offset,
 * so the results do not depend on the machine.
 */
#include "foundation/pelkit/TimeUtil.h"

#include "foundation/FakeClock.h"

#include <gtest/gtest.h>

using qb::DateTime;
using qb::DateTimeKind;
using TimeUtil = qb::PelKit::TimeUtil;

TEST(PelKitTimeUtilTest, StampsFromTheClock) {
  // The offset of five and a half hours is chosen to show what happens to a part hour.
  qb::testing::FakeClock clock(DateTime(2024, 3, 10, 12, 0, 0, 500, DateTimeKind::Utc), 5 * 3600 + 1800);
  EXPECT_DOUBLE_EQ(TimeUtil::GetUTCTimestamp(), 1710072000.5);
  EXPECT_EQ(TimeUtil::GetUTCTimestamp(true), 1710072000);  // half to even
  EXPECT_EQ(TimeUtil::GetUTCTimestamp(false), 1710072000500);
  EXPECT_EQ(TimeUtil::GetFixUTCTimestamp(100, true), 100);
  EXPECT_EQ(TimeUtil::GetLocalTimeZone(), 5);
  // The seconds come from whole hours, 5 * 3600 = 18000, so the half hour is lost.
  EXPECT_EQ(TimeUtil::GetLocalTimeZoneSeconds(), 18000);
  // Fractions are rounded to whole milliseconds: 0.4 ms vanishes here, and 0.6 ms becomes 1 below.
  EXPECT_EQ(TimeUtil::FromUTCTimestamp(86400.0004), DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(TimeUtil::FromUTCTimestamp(1.0006).Millisecond(), 1);
}

TEST(PelKitTimeUtilTest, DayBoundsKeepDateAndKind) {
  DateTime local(2024, 2, 29, 13, 45, 10, 0, DateTimeKind::Local);
  DateTime end = TimeUtil::GetDayEnd(local);
  EXPECT_EQ(end, DateTime(2024, 2, 29, 23, 59, 59, 0, DateTimeKind::Local));
  EXPECT_EQ(end.Kind(), DateTimeKind::Local);
  EXPECT_TRUE(TimeUtil::IsDayEnd(end));
  EXPECT_FALSE(TimeUtil::IsDayEnd(local));
  EXPECT_EQ(TimeUtil::GetDayStart(local), DateTime(2024, 2, 29, 0, 0, 0, 0, DateTimeKind::Local));
}
