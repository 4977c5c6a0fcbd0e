#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// The frame loop's time: one fixed step a frame. Game time is scaled by the time scale,
// unscaled and real time are not; real time follows the wall clock in a window and the steps
// headless, so a headless run is deterministic.
class FrameClock {
 public:
  FrameClock(float fixedDeltaTime, bool wallClock);

  // Begins the next frame.
  void Advance();

  uint64_t frame() const { return frame_; }
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double realTime() const { return realTime_; }
  float timeScale() const { return timeScale_; }
  // Takes effect with the next frame; below 0 is 0.
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

 private:
  float fixedDeltaTime_;
  bool wallClock_;
  std::chrono::steady_clock::time_point start_;
  uint64_t frame_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, realTime_ = 0;
};

}  // namespace engine
