/*
 * Converts between date-times and spans by subtracting or adding a fixed starting point. The
 * current time is measured from the UTC epoch, while given date-times are measured from the same
 * instant in local time, so callers pass local values there.
 */
#include "corelib/ext/TimeUtil.h"

#include <cmath>

namespace qb::ZelCoreEx {

DateTime TimeUtil::Epoch() { return DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(); }

// With the default rounding mode 2.5 s gives 2 and 3.5 s gives 4. The rounded value must not be
// negative, since its conversion to an unsigned type would be undefined.
uint64_t TimeUtil::RoundedSeconds(TimeSpan span) {
  double seconds = static_cast<double>(span.count()) / DateTime::kTicksPerSecond;
  return static_cast<uint64_t>(std::nearbyint(seconds));
}

TimeUtil::TimeSpan TimeUtil::GetTimeSpan_UtcNow() {
  // Against the epoch in UTC: the local zone must not enter a UTC reading.
  return TimeSpan(DateTime::UtcNow().Ticks() - DateTime::kUnixEpochTicks);
}

TimeUtil::TimeSpan TimeUtil::GetTimeSpan(const DateTime& dt) { return TimeSpan(dt.Ticks() - Epoch().Ticks()); }

uint64_t TimeUtil::GetTimeSpanTotalSeconds_UtcNow() { return RoundedSeconds(GetTimeSpan_UtcNow()); }

uint64_t TimeUtil::GetTimeSpanTotalSeconds(const DateTime& dt) { return RoundedSeconds(GetTimeSpan(dt)); }

DateTime TimeUtil::GetDateTime(TimeSpan span) { return Epoch().AddTicks(span.count()); }

DateTime TimeUtil::GetDateTime(uint64_t seconds) { return Epoch().AddSeconds(static_cast<int64_t>(seconds)); }

}  // namespace qb::ZelCoreEx
