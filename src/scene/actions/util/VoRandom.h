#pragma once
#include <cstdint>

namespace qb {

// The shared random source of the effects: one general-purpose generator, seeded on first use
// with the low 32 bits of the current UTC time in 100-nanosecond ticks.
class VoRandom {
 public:
  static void Randomize(int32_t seed);

  // An integer in [min, max], both ends included; min when max < min.
  static int32_t GetRandomInt(int32_t min, int32_t max);
  // An integer in [0, 2^31 - 1).
  static int32_t Next();
  // An integer in [0, max); 0 when max <= 0.
  static int32_t Next(int32_t max);
  // An integer in [min, max); min when max <= min.
  static int32_t Next(int32_t min, int32_t max);
  // A double in [0, 1).
  static double NextDouble();
  // (max - min) × the next double + min.
  static float GetRandomFloat(float min, float max);
  // Next() × 2^-31.
  static float Float_0_1();
  // In [-1, 1).
  static float Float_Minus1_1();
};

}  // namespace qb
