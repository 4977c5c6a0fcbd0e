#pragma once
#include "foundation/DateTime.h"

#include <cstdint>
#include <string_view>

namespace qb {

// Unix time stamps and local day numbers, read from Clock.
class TimeUtil {
 public:
  // Whole seconds since 1970-01-01 UTC, now.
  static int64_t CurrentTimeSecond();
  // Whole milliseconds since 1970-01-01 UTC, now.
  static int64_t CurrentTimeMillisecond();
  // Whole seconds from 1970-01-01 UTC to t converted to UTC (truncated toward zero).
  static int64_t ConvertDateTimep(const DateTime& t);
  // 1970-01-01 00:00 local time plus the stamp's seconds (its first 10 characters, so a
  // millisecond stamp reads as seconds). A stamp that is not a number throws std::invalid_argument.
  static DateTime GetTime(std::string_view timeStamp);
  // Whole days from 1970-01-01 00:00 to now, both in local time: the day number that the day
  // rollovers of the player record and the live events compare.
  static int64_t LocalDayNumber();
  // Seconds from now to the next local midnight: 1 at 23:59:59, 86400 at 00:00:00.
  static int SecondsToLocalMidnight();
};

}  // namespace qb
