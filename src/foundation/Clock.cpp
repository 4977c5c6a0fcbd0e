/*
 * Answers time queries through one process-wide source, testing its two functions separately on
 * each call, so a source that sets only utcNowTicks still takes its zone offset from the system.
 */
#include "foundation/Clock.h"

#include "foundation/DateTime.h"

#include <chrono>
#include <ctime>

namespace qb {

namespace {
Clock::Source& Installed() {
  static Clock::Source source;
  return source;
}

int64_t SystemUtcNowTicks() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // The system clock counts from 1970, so the epoch's ticks are added; one microsecond is ten 100
  // ns ticks.
  return DateTime::kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

int64_t SystemLocalOffsetTicks(int64_t utcTicks) {
  std::time_t seconds = static_cast<std::time_t>((utcTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}
}  // namespace

int64_t Clock::UtcNowTicks() {
  return Installed().utcNowTicks ? Installed().utcNowTicks() : SystemUtcNowTicks();
}

int64_t Clock::LocalOffsetTicks(int64_t utcTicks) {
  return Installed().localOffsetTicks ? Installed().localOffsetTicks(utcTicks) : SystemLocalOffsetTicks(utcTicks);
}

void Clock::SetSource(Source source) { Installed() = std::move(source); }

}  // namespace qb
