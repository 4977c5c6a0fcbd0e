#pragma once
#include <cstdint>

namespace engine {

// Frame time of the running engine. Game time is scaled by timeScale; unscaled and real time
// are not. Headless, each frame is a fixed 1/60 s step and real time advances with the frames
// (deterministic); in a window real time is the wall clock.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();              // scaled game time since start
  static double unscaledTime();
  static double realtimeSinceStartup();
  static uint64_t frameCount();      // frames begun so far; the first frame is 1
  static float timeScale();
  static void SetTimeScale(float scale);
  // The smallest positive single-precision float, as timed actions use it.
  static constexpr float kEpsilon = 1.401298e-45f;
};

}  // namespace engine
