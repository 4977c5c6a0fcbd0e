#pragma once
#include "foundation/DrawShuffle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qb {

// The level's own seeded generator: the linear congruential generator of the Microsoft C
// run-time's rand (state = state * 214013 + 2531011 mod 2^32, result (state >> 16) & 0x7FFF).
// Every board rule draws from it, so one seed reproduces a level; each draw is counted.
class RandomCustom {
 public:
  RandomCustom() = default;
  explicit RandomCustom(int32_t seed);
  // Seeds from one draw of the engine's global range [seed[0], seed[1]).
  explicit RandomCustom(std::span<const int32_t> seed);

  int32_t Seed() const { return seed_; }
  int32_t Times() const { return times_; }

  // One draw in 0..32767.
  int32_t Random();
  // Random(0, max): a value between 0 and max, both included.
  int32_t Random(int32_t max);
  // One draw mapped into [min, max], both included; the bounds may come in either order.
  int32_t Random(int32_t min, int32_t max);

  // Reorders the list by drawing without replacement, one draw per element.
  template <class T>
  void Shuffle(std::vector<T>& list) {
    detail::DrawShuffle(list, [this](std::size_t count) { return static_cast<std::size_t>(Random()) % count; });
  }

 private:
  int32_t seed_ = 0;
  uint32_t rand_ = 0;
  int32_t times_ = 0;
};

}  // namespace qb
