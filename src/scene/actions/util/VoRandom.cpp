/*
 * Draws integers, doubles and floats from one generator shared by the whole program. Integer draws
 * go through Draw and the float forms scale Next or NextDouble, so they share one sequence, which
 * Randomize restarts for all callers. Draws are not locked against each other.
 */
#include "scene/actions/util/VoRandom.h"

#include <chrono>
#include <limits>
#include <random>

namespace qb {

namespace {
// 100-nanosecond ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;

int32_t TimeSeed() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100 + kTicksAtUnixEpoch;
  // The low 32 bits of the ticks repeat about every 429 seconds.
  return static_cast<int32_t>(static_cast<uint32_t>(ticks));
}

// Created on the first call. If that call comes from Randomize, the time seed is replaced before
// any number is drawn.
std::mt19937& Generator() {
  static std::mt19937 generator(static_cast<uint32_t>(TimeSeed()));
  return generator;
}

// An integer in [min, max) for min < max, drawn over the 64-bit width of the range.
int64_t Draw(int64_t min, int64_t max) { return std::uniform_int_distribution<int64_t>(min, max - 1)(Generator()); }
}  // namespace

void VoRandom::Randomize(int32_t seed) { Generator().seed(static_cast<uint32_t>(seed)); }

int32_t VoRandom::GetRandomInt(int32_t min, int32_t max) {
  // The 1 is added in 64 bits because the largest int32_t would overflow. For 1 and 2, Draw gets
  // [1, 3).
  return max < min ? min : static_cast<int32_t>(Draw(min, static_cast<int64_t>(max) + 1));
}

int32_t VoRandom::Next() { return static_cast<int32_t>(Draw(0, std::numeric_limits<int32_t>::max())); }

int32_t VoRandom::Next(int32_t max) { return Next(0, max); }

// Equal bounds must not reach Draw, whose distribution would then have its upper end below its
// lower one.
int32_t VoRandom::Next(int32_t min, int32_t max) { return max <= min ? min : static_cast<int32_t>(Draw(min, max)); }

double VoRandom::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); }

// max itself can come out, since a double just under 1 rounds to 1.0f.
float VoRandom::GetRandomFloat(float min, float max) { return (max - min) * static_cast<float>(NextDouble()) + min; }

// The largest integers round up to 2^31 as floats, so 1 is a possible result.
float VoRandom::Float_0_1() { return static_cast<float>(Next()) * 4.656613e-10f; }

float VoRandom::Float_Minus1_1() { return static_cast<float>(NextDouble() * 2 - 1); }

}  // namespace qb
