#pragma once
#include <cstdint>
#include <functional>

namespace engine {

struct Vec2;

// The engine's global random source (cosmetic choices and the few shuffles the game names).
// The board rules never draw from it: they use the level's own generator. The order of draws
// is part of the behaviour, so the source can be replaced by a scripted one in tests.
class Random {
 public:
  // Raw draws; the default source is xorshift128 seeded by InitState.
  using Source = std::function<uint32_t()>;

  static void InitState(uint32_t seed);
  // Integer in [min, max); min when max <= min (no draw is taken then).
  static int Range(int min, int max);
  // Float in [min, max], both ends possible.
  static float Range(float min, float max);
  // Float in [0, 1], both ends possible.
  static float Value();
  // A point in the unit disc.
  static Vec2 InsideUnitCircle();
  static uint32_t NextUInt();

  // Replaces the source (tests script draws); an empty function restores the default source.
  static void SetSource(Source source);
};

}  // namespace engine
