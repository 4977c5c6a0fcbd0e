#pragma once
#include <cstdint>

namespace engine {

// The engine's shared seedable generator, beside the global source: callers that must draw the
// same values for the same seed (a made-up name and avatar frame per player id) seed it and
// draw in turn; the state carries over between draws. Seeding it never touches the global
// source, and the global source's draws never move it.
class SharedRandom {
 public:
  static void InitState(int32_t seed);
  // Integer in [min, max); min when max <= min (no draw is taken then).
  static int Range(int min, int max);
};

}  // namespace engine
