/*
 * Checks the conversion between dates and Unix seconds. A fake clock fixes both the current time
 * and the offset of the local zone, so the results do not depend on the machine running the tests.
 */
#include <gtest/gtest.h>

#include "corelib/ext/TimeUtil.h"
#include "foundation/FakeClock.h"

namespace corelibtest {
namespace {

using qb::DateTime;
using qb::DateTimeKind;
using qb::ZelCoreEx::TimeUtil;

TEST(TimeUtilTest, NowIsTheUnixTimeWhateverTheLocalZone) {
  // 2024-03-01 12:00:00.6 UTC on a device eight hours east of UTC
  qb::testing::FakeClock clock(DateTime(2024, 3, 1, 12, 0, 0, 600, DateTimeKind::Utc), 8 * 3600);
  // Noon UTC is 1709294400, and the extra 0.6 s rounds up to 1709294401. The eight hours of the
  // zone have no part in it.
  EXPECT_EQ(TimeUtil::GetTimeSpanTotalSeconds_UtcNow(), 1709294401u);
}

TEST(TimeUtilTest, LocalTimesMapToTheirUnixTimeAndBack) {
  qb::testing::FakeClock clock(DateTime(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc), -5 * 3600);
  // 2024-03-01 07:00 local is 12:00 UTC
  DateTime local(2024, 3, 1, 7, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(TimeUtil::GetTimeSpanTotalSeconds(local), 1709294400u);
  DateTime back = TimeUtil::GetDateTime(uint64_t{1709294400});
  EXPECT_EQ(back, local);
  // The span and the date must undo each other, including the five-hour shift.
  EXPECT_EQ(TimeUtil::GetDateTime(TimeUtil::GetTimeSpan(local)), local);
}

TEST(TimeUtilTest, HalfSecondsRoundToEven) {
  qb::testing::FakeClock clock(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
  DateTime epoch(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Local);
  // 0.5 s gives 0 and 1.5 s gives 2, each the nearest even number. The first case tells this rule
  // from ordinary rounding up, which would give 1. The clock has no zone offset, so the local
  // epoch equals the UTC one.
  EXPECT_EQ(TimeUtil::GetTimeSpanTotalSeconds(epoch.AddTicks(DateTime::kTicksPerSecond / 2)), 0u);
  EXPECT_EQ(TimeUtil::GetTimeSpanTotalSeconds(epoch.AddTicks(DateTime::kTicksPerSecond * 3 / 2)), 2u);
}

}  // namespace
}  // namespace corelibtest
