/*
 * Converts between DateTime and Unix time as tick differences from UTC_BASE.
 */
#include "foundation/pelkit/TimeUtil.h"

#include "foundation/Clock.h"

#include <algorithm>
#include <cmath>

namespace qb::PelKit {

double TimeUtil::GetUTCTimestamp() { return GetUTCTimestamp(DateTime::UtcNow()); }

double TimeUtil::GetUTCTimestamp(const DateTime& dt) {
  return static_cast<double>(dt.ToUniversalTime().Ticks() - UTC_BASE.Ticks()) / DateTime::kTicksPerSecond;
}

int64_t TimeUtil::GetUTCTimestamp(bool second) {
  double seconds = GetUTCTimestamp();
  return static_cast<int64_t>(std::nearbyint(second ? seconds : seconds * 1000));
}

DateTime TimeUtil::FromUTCTimestamp(double timestamp) {
  double milliseconds = timestamp * 1000;
  // The cast truncates toward zero, so the signed half rounds ties away from zero: 1.5 becomes 2
  // and -1.5 becomes -2.
  auto whole = static_cast<int64_t>(milliseconds >= 0 ? milliseconds + 0.5 : milliseconds - 0.5);
  return UTC_BASE.AddTicks(whole * DateTime::kTicksPerMillisecond);
}

int32_t TimeUtil::GetLocalTimeZone() {
  return static_cast<int32_t>(Clock::LocalOffsetTicks(Clock::UtcNowTicks()) / (3600 * DateTime::kTicksPerSecond));
}

int64_t TimeUtil::GetFixUTCTimestamp(int64_t checkTime, bool second) {
  // A checkTime in the future is cut to now; it must be in the unit that second selects.
  return std::min(GetUTCTimestamp(second), checkTime);
}

}  // namespace qb::PelKit
