#pragma once
#include <cstdint>
#include <span>

namespace qb {

// A fast xorshift generator with 128 bits of state (Marsaglia's kind). Equal seeds give equal
// sequences.
class VoFastRandom {
 public:
  static constexpr double REAL_UNIT_INT = 4.656612873077393e-10;    // 2^-31
  static constexpr double REAL_UNIT_UINT = 2.3283064365386963e-10;  // 2^-32
  static constexpr uint32_t Y = 842502087;
  static constexpr uint32_t Z = 3579807591;
  static constexpr uint32_t W = 273326509;

  // Seeded with the milliseconds since the system started.
  VoFastRandom();
  explicit VoFastRandom(int32_t seed) { Reinitialise(seed); }

  // Restarts the sequence of seed; the bits of NextBool's buffer are kept until used up.
  void Reinitialise(int32_t seed);

  // In [0, 2^31 - 1).
  int32_t Next();
  // In [0, upperBound); throws std::out_of_range for a negative bound.
  int32_t Next(int32_t upperBound);
  // In [lowerBound, upperBound), over the full 32-bit span too; throws std::out_of_range when
  // upperBound < lowerBound.
  int32_t Next(int32_t lowerBound, int32_t upperBound);
  // In [0, 1).
  double NextDouble();
  uint32_t NextUInt();
  // In [0, 2^31 - 1].
  int32_t NextInt();
  // Four bytes per step, low byte first.
  void NextBytes(std::span<uint8_t> buffer);
  // 32 booleans per step, highest bit first; a 0 bit is true.
  bool NextBool();

 private:
  uint32_t Step();

  uint32_t x, y, z, w;
  uint32_t bitBuffer = 0;
  uint32_t bitMask = 1;
};

}  // namespace qb
