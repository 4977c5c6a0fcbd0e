#include "engine/core/Random.h"

#include "engine/core/Math.h"

namespace engine {

namespace {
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

XorShift128& DefaultSource() {
  static XorShift128 source;
  return source;
}

Random::Source& Scripted() {
  static Random::Source source;
  return source;
}
}  // namespace

void Random::InitState(uint32_t seed) { DefaultSource().Seed(seed); }

uint32_t Random::NextUInt() { return Scripted() ? Scripted()() : DefaultSource().Next(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(static_cast<int64_t>(min) + NextUInt() % span);
}

float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFF) / static_cast<float>(0x7FFFFF); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::InsideUnitCircle() {
  float angle = Value() * 2.0f * kPi;
  float radius = std::sqrt(Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

void Random::SetSource(Source source) { Scripted() = std::move(source); }

}  // namespace engine
