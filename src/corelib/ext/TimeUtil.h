#pragma once
#include <chrono>
#include <cstdint>

#include "foundation/DateTime.h"

namespace qb::ZelCoreEx {

// The core library's own time utilities, against E = 1970-01-01 00:00 UTC seen in local time.
// Spans are plain calendar differences, so a local date-time maps to its Unix time and back.
class TimeUtil {
 public:
  TimeUtil() = delete;

  // In 100 ns ticks, as DateTime counts.
  using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

  // Now since 1970-01-01 UTC (the current Unix time).
  static TimeSpan GetTimeSpan_UtcNow();
  // dt minus E.
  static TimeSpan GetTimeSpan(const DateTime& dt);
  // The spans' seconds rounded to the nearest whole number (ties to even).
  static uint64_t GetTimeSpanTotalSeconds_UtcNow();
  static uint64_t GetTimeSpanTotalSeconds(const DateTime& dt);
  // E plus the span, or plus that many seconds (local time).
  static DateTime GetDateTime(TimeSpan span);
  static DateTime GetDateTime(uint64_t seconds);

 private:
  static DateTime Epoch();
  static uint64_t RoundedSeconds(TimeSpan span);
};

}  // namespace qb::ZelCoreEx
