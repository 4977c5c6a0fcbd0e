#pragma once
#include <cstdint>

namespace engine {

// The engine's generators' raw source: xorshift128 with its state spread from a 32-bit seed.
struct XorShift128 {
  uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;

  void Seed(uint32_t seed) {
    // Spread the seed over the state the way a 32-bit Mersenne initialiser does.
    x = seed;
    y = x * 1812433253u + 1;
    z = y * 1812433253u + 1;
    w = z * 1812433253u + 1;
  }
  uint32_t Next() {
    uint32_t t = x ^ (x << 11);
    x = y; y = z; z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
  }
};

// Integer in [min, max) from one raw draw of next(); min when max <= min (no draw is taken then).
template <class Next>
int RangeOf(Next&& next, int min, int max) {
  if (max <= min) return min;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(static_cast<int64_t>(min) + next() % span);
}

}  // namespace engine
