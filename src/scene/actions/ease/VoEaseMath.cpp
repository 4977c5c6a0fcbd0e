/*
 * Maps a progress t, normally 0 to 1, to eased progress. The functions keep no state, so they can
 * be called in any order. An Out curve generally mirrors its In curve as 1 - In(1 - t), and an
 * InOut curve changes halves at t = 0.5. Back and Elastic curves leave the range 0 to 1 on the
 * way, so whatever takes their result must accept such values.
 */
#include "scene/actions/ease/VoEaseMath.h"

#include <cmath>

namespace qb {

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBackS = 1.70158f;
constexpr float kBackS1 = 2.70158f;
// kBackS * 1.525, a stronger overshoot for the half-size curves of BackInOut. Each S1 constant
// must stay its S plus 1, or the Back curves miss their end values.
constexpr float kBackInOutS = 2.5949094f;
constexpr float kBackInOutS1 = 3.5949094f;
constexpr float kDefaultElasticPeriod = 0.45f;

float Sin(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
float Cos(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
float Sqrt(float a) { return static_cast<float>(std::sqrt(static_cast<double>(a))); }
double Pow2(float exponent) { return std::pow(2.0, static_cast<double>(exponent)); }
// Only an exact zero is replaced, which keeps the elastic curves from dividing by zero. The result
// is 0.45, not the 0.3 that VoEaseElastic takes when no period is given.
float UsablePeriod(float period) { return period == 0 ? kDefaultElasticPeriod : period; }
}  // namespace

float VoEaseMath::QuadIn(float t) { return t * t; }
float VoEaseMath::QuadOut(float t) { return -t * (t - 2); }
float VoEaseMath::QuadInOut(float t) {
  float u = t * 2;
  // At t = 0.75, u is 1.5 and the second half gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
  return u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1);
}

float VoEaseMath::CubicIn(float t) { return t * t * t; }
float VoEaseMath::CubicOut(float t) {
  float v = t - 1;
  return v * v * v + 1;
}
float VoEaseMath::CubicInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * u;
  u -= 2;
  return 0.5f * (u * u * u + 2);
}

float VoEaseMath::QuartIn(float t) { return t * t * t * t; }
float VoEaseMath::QuartOut(float t) {
  float v = t - 1;
  // An even power loses the sign of v, so it is subtracted from 1 here, where the odd powers are
  // added.
  return -(v * v * v * v - 1);
}
float VoEaseMath::QuartInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * u * u;
  u -= 2;
  return -0.5f * (u * u * u * u - 2);
}

float VoEaseMath::QuintIn(float t) { return t * t * t * t * t; }
float VoEaseMath::QuintOut(float t) {
  float v = t - 1;
  return v * v * v * v * v + 1;
}
float VoEaseMath::QuintInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * u * u * u;
  u -= 2;
  return 0.5f * (u * u * u * u * u + 2);
}

float VoEaseMath::SineIn(float t) { return 1 - Cos(t * kHalfPi); }
float VoEaseMath::SineOut(float t) { return Sin(t * kHalfPi); }
float VoEaseMath::SineInOut(float t) { return -0.5f * (Cos(kPi * t) - 1); }

// A t above 1 makes the root's argument negative and the result NaN.
float VoEaseMath::CircIn(float t) { return -(Sqrt(1 - t * t) - 1); }
float VoEaseMath::CircOut(float t) {
  float v = t - 1;
  return Sqrt(1 - v * v);
}
float VoEaseMath::CircInOut(float t) {
  float u = t * 2;
  if (u < 1) return -0.5f * (Sqrt(1 - u * u) - 1);
  u -= 2;
  return 0.5f * (Sqrt(1 - u * u) + 1);
}

float VoEaseMath::ExpoIn(float t) { return t == 0 ? 0 : static_cast<float>(Pow2(10 * (t - 1))) - 0.001f; }
// The formula alone would stop at 1 - 2^-10, about 0.999, so the end is returned exactly.
float VoEaseMath::ExpoOut(float t) { return t == 1 ? 1 : 1 - static_cast<float>(Pow2(-10 * t)); }
float VoEaseMath::ExpoInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * static_cast<float>(Pow2(10 * (u - 1)));
  return 0.5f * (2 - static_cast<float>(Pow2(-10 * (u - 1))));
}

// Negative until t passes kBackS / kBackS1, about 0.63: t = 0.5 gives about -0.088.
float VoEaseMath::BackIn(float t) { return t * t * (kBackS1 * t - kBackS); }
float VoEaseMath::BackOut(float t) {
  float v = t - 1;
  return v * v * (kBackS1 * v + kBackS) + 1;
}
float VoEaseMath::BackInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * (kBackInOutS1 * u - kBackInOutS);
  float v = u - 2;
  return 0.5f * v * v * (kBackInOutS1 * v + kBackInOutS) + 1;
}

// Four parabolas with lowest values 0, 0.75, 0.9375 and 0.984375. As 7.5625 is 2.75 squared,
// neighbouring arcs meet at exactly 1, so thresholds, offsets and heights must change together.
// For t = 0.5 the second arc applies: 7.5625 * (0.5 - 0.5454)^2 + 0.75 = 0.765625.
float VoEaseMath::BounceTime(float t) {
  // The thresholds are compared in double precision, the offsets are single.
  double d = t;
  if (d < 1 / 2.75) return 7.5625f * t * t;
  if (d < 2 / 2.75) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (d < 2.5 / 2.75) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
float VoEaseMath::BounceIn(float t) { return 1 - BounceTime(1 - t); }
float VoEaseMath::BounceOut(float t) { return BounceTime(t); }
float VoEaseMath::BounceInOut(float t) {
  if (t < 0.5f) return 0.5f * (1 - BounceTime(1 - t * 2));
  return 0.5f * BounceTime(t * 2 - 1) + 0.5f;
}

float VoEaseMath::ElasticIn(float t, float period) {
  if (t == 0 || t == 1) return t;
  period = UsablePeriod(period);
  float v = t - 1;
  // A quarter period of shift puts the sine at its peak when v is 0, so the curve runs into 1
  // without a jump.
  float s = period / 4;
  return static_cast<float>(Pow2(10 * v) * std::sin(static_cast<double>((v - s) * -kTwoPi / period)));
}
float VoEaseMath::ElasticOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  period = UsablePeriod(period);
  float s = period / 4;
  return static_cast<float>(Pow2(-10 * t) * std::sin(static_cast<double>((t - s) * kTwoPi / period)) + 1);
}
float VoEaseMath::ElasticInOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  period = UsablePeriod(period);
  float v = t * 2 - 1;
  float s = period / 4;
  double a = std::sin(static_cast<double>((v - s) * kTwoPi / period));
  // At v = 0 the sine is -1 and both halves give 0.5, so they join smoothly in value.
  if (v < 0) return static_cast<float>(-0.5 * Pow2(10 * v) * a);
  return static_cast<float>(0.5 * Pow2(-10 * v) * a + 1);
}

}  // namespace qb
