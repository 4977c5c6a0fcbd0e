#include "foundation/RandomCustom.h"

#include "engine/core/Random.h"

#include <stdexcept>
#include <utility>

namespace qb {

RandomCustom::RandomCustom(int32_t seed) : seed_(seed), rand_(static_cast<uint32_t>(seed)) {}

RandomCustom::RandomCustom(std::span<const int32_t> seed) {
  if (seed.size() < 2) throw std::invalid_argument("RandomCustom: a seed range needs two bounds");
  seed_ = engine::Random::Range(seed[0], seed[1]);
  rand_ = static_cast<uint32_t>(seed_);
}

int32_t RandomCustom::Random() {
  rand_ = rand_ * 214013u + 2531011u;
  ++times_;
  return static_cast<int32_t>((rand_ >> 16) & 0x7FFF);
}

int32_t RandomCustom::Random(int32_t max) { return Random(0, max); }

int32_t RandomCustom::Random(int32_t min, int32_t max) {
  if (max < min) std::swap(min, max);
  int32_t r = Random();
  // The span is taken in 64 bits so that a range wider than 2^31 cannot overflow or divide by
  // zero; for every narrower range this equals the 32-bit result.
  int64_t span = static_cast<int64_t>(max) - min + 1;
  return static_cast<int32_t>(min + r % span);
}

}  // namespace qb
