#pragma once
#include <chrono>
#include <functional>

namespace engine {

// The wall clock that a window run's real time follows (the steady clock). Tests put their own
// in its place to step over time spent away (the application in the background) without
// waiting for it.
class WallClock {
 public:
  using Source = std::function<std::chrono::steady_clock::time_point()>;
  static std::chrono::steady_clock::time_point Now();
  // Null goes back to the steady clock.
  static void SetSourceForTests(Source source);
};

}  // namespace engine
