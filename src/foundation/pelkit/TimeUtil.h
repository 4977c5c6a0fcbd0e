#pragma once
#include "foundation/DateTime.h"

#include <cstdint>

namespace qb::PelKit {

// Unix time stamps and day bounds of the utility library (the game's own TimeUtil is qb::TimeUtil).
class TimeUtil {
 public:
  static inline const DateTime UTC_BASE{1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc};

  // Seconds since UTC_BASE, now, with fraction.
  static double GetUTCTimestamp();
  static double GetUTCTimestamp(const DateTime& dt);
  // Now in whole seconds or milliseconds, rounded half to even.
  static int64_t GetUTCTimestamp(bool second);
  // UTC_BASE plus the stamp, to the whole millisecond.
  static DateTime FromUTCTimestamp(double timestamp);
  static DateTime GetDayStart(const DateTime& dataTime) { return dataTime.Date(); }
  static DateTime GetDayEnd(const DateTime& dataTime) { return dataTime.Date().AddSeconds(24 * 3600 - 1); }
  static bool IsDayEnd(const DateTime& dataTime) {
    return dataTime.Hour() == 23 && dataTime.Minute() == 59 && dataTime.Second() == 59;
  }
  // The whole hours of the local zone's present offset from UTC (UTC+5:30 gives 5).
  static int32_t GetLocalTimeZone();
  static int32_t GetLocalTimeZoneSeconds() { return GetLocalTimeZone() * 3600; }
  static int64_t GetFixUTCTimestamp(int64_t checkTime, bool second);
};

}  // namespace qb::PelKit
