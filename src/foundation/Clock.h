#pragma once
#include <cstdint>
#include <functional>

namespace qb {

// The device clock, read by everything that needs the date or the time of day. Tests and
// replays install their own source so that nothing depends on the wall clock.
// Times are ticks of 100 ns since 0001-01-01 00:00.
class Clock {
 public:
  struct Source {
    std::function<int64_t()> utcNowTicks;
    // The local zone's offset from UTC, in ticks, at a UTC instant.
    std::function<int64_t(int64_t utcTicks)> localOffsetTicks;
  };

  static int64_t UtcNowTicks();
  static int64_t LocalOffsetTicks(int64_t utcTicks);

  // Replaces the source; an empty function falls back to the system clock or zone.
  static void SetSource(Source source);
  static void ResetSource() { SetSource({}); }
};

}  // namespace qb
