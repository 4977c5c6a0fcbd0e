#pragma once
#include "foundation/Clock.h"
#include "foundation/DateTime.h"

#include <cstdint>

namespace qb::testing {

// Installs a fixed device clock for the life of a test: a UTC instant and a constant local
// offset from UTC. Set() moves the instant.
class FakeClock {
 public:
  explicit FakeClock(DateTime utcNow, int64_t offsetSeconds = 0) : now_(utcNow.Ticks()), offset_(offsetSeconds) {
    Clock::SetSource({[this] { return now_; }, [this](int64_t) { return offset_ * DateTime::kTicksPerSecond; }});
  }
  ~FakeClock() { Clock::ResetSource(); }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void Set(DateTime utcNow) { now_ = utcNow.Ticks(); }
  void AdvanceSeconds(int64_t seconds) { now_ += seconds * DateTime::kTicksPerSecond; }

 private:
  int64_t now_;
  int64_t offset_;
};

}  // namespace qb::testing
