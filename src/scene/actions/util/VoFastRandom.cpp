/*
 * Produces pseudo-random numbers by shifting and xoring four 32-bit words. The draws take their
 * bits from Step, so mixing kinds of draw advances one common sequence. Bounded values come from
 * scaling a sample to a fraction below 1 and multiplying by the span. The state has no lock, so
 * threads need their own instances.
 */
#include "scene/actions/util/VoFastRandom.h"

#include <chrono>
#include <stdexcept>

namespace qb {

namespace {
constexpr uint32_t kLow31 = 0x7FFFFFFF;

// The cast keeps the low 32 bits, so the count wraps after 2^32 ms, about 49.7 days.
int32_t MillisecondsSinceStart() {
  auto uptime = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
}
}  // namespace

VoFastRandom::VoFastRandom() { Reinitialise(MillisecondsSinceStart()); }

// Only x carries the seed. The fixed non-zero words keep the state from being all zero for seed 0,
// from which xorshift yields nothing but zeros.
void VoFastRandom::Reinitialise(int32_t seed) {
  x = static_cast<uint32_t>(seed);
  y = Y;
  z = Z;
  w = W;
}

uint32_t VoFastRandom::Step() {
  uint32_t t = x ^ (x << 11);
  x = y;
  y = z;
  z = w;
  w = w ^ (w >> 19) ^ t ^ (t >> 8);
  return w;
}

int32_t VoFastRandom::Next() {
  // 2^31 - 1 itself is never returned.
  while ((Step() & kLow31) == kLow31) {
  }
  // w still holds the sample the loop accepted; calling Step again would return an unchecked one.
  return static_cast<int32_t>(w & kLow31);
}

int32_t VoFastRandom::Next(int32_t upperBound) {
  if (upperBound < 0) throw std::out_of_range("upperBound must be >=0");
  // With upperBound 10, a sample of 2^30 gives 0.5 * 10 = 5. A bound of 0 returns 0 but still
  // advances the sequence.
  return static_cast<int32_t>(REAL_UNIT_INT * (Step() & kLow31) * upperBound);
}

int32_t VoFastRandom::Next(int32_t lowerBound, int32_t upperBound) {
  if (upperBound < lowerBound) throw std::out_of_range("upperBound must be >=lowerBound");
  // The span is taken in 64 bits: in 32 it would overflow for bounds far apart.
  int64_t range = static_cast<int64_t>(upperBound) - lowerBound;
  uint32_t sample = Step();
  // A wider span has more values than 31 bits can tell apart, so it uses all 32 bits of the
  // sample.
  if (range <= static_cast<int64_t>(kLow31))
    return lowerBound + static_cast<int32_t>(REAL_UNIT_INT * (sample & kLow31) * static_cast<double>(range));
  return static_cast<int32_t>(lowerBound + static_cast<int64_t>(REAL_UNIT_UINT * sample * static_cast<double>(range)));
}

double VoFastRandom::NextDouble() { return REAL_UNIT_INT * (Step() & kLow31); }

uint32_t VoFastRandom::NextUInt() { return Step(); }

int32_t VoFastRandom::NextInt() { return static_cast<int32_t>(Step() & kLow31); }

void VoFastRandom::NextBytes(std::span<uint8_t> buffer) {
  for (size_t i = 0; i < buffer.size(); i += 4) {
    uint32_t sample = Step();
    // The inner test handles a short tail: for 6 bytes the second step fills two and its upper two
    // are dropped.
    for (size_t b = 0; b < 4 && i + b < buffer.size(); ++b) buffer[i + b] = static_cast<uint8_t>(sample >> (8 * b));
  }
}

bool VoFastRandom::NextBool() {
  // Mask 1 marks the last bit as used. It is also the initial value, so the first call fills the
  // buffer.
  if (bitMask == 1) {
    bitBuffer = Step();
    bitMask = 0x80000000;
  } else {
    bitMask >>= 1;
  }
  return (bitBuffer & bitMask) == 0;
}

}  // namespace qb
