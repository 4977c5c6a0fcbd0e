#pragma once
#include <cstdint>

namespace qb {

// Angle constants, sine and cosine with a one-entry cache each, lerps and clamps.
class VoMathHelper {
 public:
  VoMathHelper() = delete;

  static constexpr float Pi = 3.1415927f;
  static constexpr float TwoPi = 6.2831855f;
  static constexpr float Pi_2 = 1.5707964f;
  static constexpr float Pi_4 = 0.7853982f;

  // Computed only when the angle differs from the last one asked.
  static float Sin(float radian);
  static float Cos(float radian);
  static float ToDegrees(float radians);
  static float ToRadians(float degrees);
  // Truncated towards zero.
  static int32_t Lerp(int32_t value1, int32_t value2, float amount);
  static float Lerp(float value1, float value2, float amount);
  // Capped at max, then raised to min: min wins when min > max.
  static float Clamp(float value, float min, float max);
  static int32_t Clamp(int32_t value, int32_t min, int32_t max);

 private:
  static float _lastSinAngle;
  static float _lastSinValue;
  static float _lastCosAngle;
  static float _lastCosValue;
};

}  // namespace qb
