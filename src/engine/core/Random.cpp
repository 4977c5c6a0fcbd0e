/*
 * Floats, integer ranges and disc points all draw through NextUInt, which asks the scripted source
 * when one is set and the default generator otherwise.
 */
#include "engine/core/Random.h"

#include "engine/core/Math.h"
#include "engine/core/XorShift128.h"

namespace engine {

namespace {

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

int Random::Range(int min, int max) { return RangeOf(NextUInt, min, max); }

// Keeps the low 23 bits, which a float holds exactly: 0x7FFFFF gives 1, and 0x800000 gives 0.
float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFF) / static_cast<float>(0x7FFFFF); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Takes two draws, the angle first. The square root spreads the points evenly over the area: a
// draw of 0.25 gives radius 0.5, and that inner disc is a quarter of the whole.
Vec2 Random::InsideUnitCircle() {
  float angle = Value() * 2.0f * kPi;
  float radius = std::sqrt(Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

void Random::SetSource(Source source) { Scripted() = std::move(source); }

}  // namespace engine
