/*
 * Every frame steps by the same fixed amount, whatever time it took, so only real time can follow
 * the wall clock.
 */
#include "engine/core/FrameClock.h"

#include "engine/core/WallClock.h"

namespace engine {

FrameClock::FrameClock(float fixedDeltaTime, bool wallClock)
    : fixedDeltaTime_(fixedDeltaTime), wallClock_(wallClock), start_(WallClock::Now()) {}

void FrameClock::Advance() {
  ++frame_;
  unscaledDeltaTime_ = fixedDeltaTime_;
  deltaTime_ = fixedDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDeltaTime_;
  if (wallClock_) {
    // Measured afresh from the start, so no rounding error builds up.
    realTime_ = std::chrono::duration<double>(WallClock::Now() - start_).count();
  } else {
    realTime_ += unscaledDeltaTime_;
  }
}

}  // namespace engine
