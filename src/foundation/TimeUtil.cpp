/*
 * Converts between DateTime ticks and Unix time by shifting with the epoch's ticks and dividing by
 * the ticks per unit, where integer division drops the remainder.
 */
#include "foundation/TimeUtil.h"

#include "foundation/Clock.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace qb {

int64_t TimeUtil::CurrentTimeSecond() {
  return (Clock::UtcNowTicks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
}

int64_t TimeUtil::CurrentTimeMillisecond() {
  return (Clock::UtcNowTicks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerMillisecond;
}

int64_t TimeUtil::ConvertDateTimep(const DateTime& t) {
  return (t.ToUniversalTime().Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
}

DateTime TimeUtil::GetTime(std::string_view timeStamp) {
  // Text shorter than ten characters is taken whole; "1700000000123" is cut to 1700000000.
  std::string_view digits = timeStamp.substr(0, 10);
  int64_t seconds = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  // from_chars stops at the first character it can't use, so the end check is what rejects "12ab".
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
    throw std::invalid_argument("TimeUtil::GetTime: not a time stamp: " + std::string(timeStamp));
  return DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Local).AddSeconds(seconds);
}

int64_t TimeUtil::LocalDayNumber() {
  int64_t localNow = DateTime::Now().Ticks();
  // Both tick counts are used without zone conversion, so the number steps at local midnight, not
  // at UTC midnight.
  return (localNow - DateTime::kUnixEpochTicks) / DateTime::kTicksPerDay;
}

int TimeUtil::SecondsToLocalMidnight() { return 86400 - DateTime::Now().SecondOfDay(); }

}  // namespace qb
