/*
 * Offers angle conversion, sine and cosine, interpolation and clamping. Sin and Cos each keep
 * their last angle and value in statics without a lock, so calls must not overlap between threads.
 */
#include "scene/actions/util/VoMathHelper.h"

#include <cmath>

namespace qb {

// The caches start as true pairs, sin 0 = 0 and cos 0 = 1, so a first call with angle 0 is right
// without computing.
float VoMathHelper::_lastSinAngle = 0;
float VoMathHelper::_lastSinValue = 0;
float VoMathHelper::_lastCosAngle = 0;
float VoMathHelper::_lastCosValue = 1;

float VoMathHelper::Sin(float radian) {
  // NaN differs from itself, so it is recomputed on every call and never served from the cache.
  if (radian != _lastSinAngle) {
    _lastSinAngle = radian;
    _lastSinValue = static_cast<float>(std::sin(static_cast<double>(radian)));
  }
  return _lastSinValue;
}

float VoMathHelper::Cos(float radian) {
  if (radian != _lastCosAngle) {
    _lastCosAngle = radian;
    _lastCosValue = static_cast<float>(std::cos(static_cast<double>(radian)));
  }
  return _lastCosValue;
}

float VoMathHelper::ToDegrees(float radians) { return static_cast<float>(radians * 57.29577951308232); }

float VoMathHelper::ToRadians(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }

// From 10 to 13 at 0.5: 3 * 0.5 + 10 = 11.5, returned as 11. Float holds integers exactly only up
// to 2^24, so larger values can lose low digits.
int32_t VoMathHelper::Lerp(int32_t value1, int32_t value2, float amount) {
  // The difference wraps in 32 bits as the original arithmetic does.
  auto d = static_cast<int32_t>(static_cast<uint32_t>(value2) - static_cast<uint32_t>(value1));
  return static_cast<int32_t>(static_cast<float>(d) * amount + static_cast<float>(value1));
}

// The amount is not limited: from 2 to 6, an amount of 1.5 gives 8.
float VoMathHelper::Lerp(float value1, float value2, float amount) { return (value2 - value1) * amount + value1; }

float VoMathHelper::Clamp(float value, float min, float max) {
  value = value > max ? max : value;
  return value < min ? min : value;
}

int32_t VoMathHelper::Clamp(int32_t value, int32_t min, int32_t max) {
  value = value > max ? max : value;
  return value < min ? min : value;
}

}  // namespace qb
