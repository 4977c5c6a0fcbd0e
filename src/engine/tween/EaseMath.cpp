/*
 * Computes eased progress from plain progress, with one function per curve and no state. Evaluate
 * picks a curve from a table indexed by ease number and pins both ends, while direct callers get
 * the raw formulas. The Out curves mostly mirror their In curves, and the InOut curves join two
 * half-size pieces at t = 0.5.
 */
#include "engine/tween/EaseMath.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
// Each S1 is its S plus 1, which makes the back curves end on 1: BackIn(1) is S1 - S. Change them
// in pairs.
constexpr float kBackS = 1.70158f;
constexpr float kBackS1 = 2.70158f;
constexpr float kBackInOutS = 2.5949094f;
constexpr float kBackInOutS1 = 3.5949094f;
constexpr float kDefaultElasticPeriod = 0.45f;

float Sin(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
float Cos(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
float Sqrt(float a) { return static_cast<float>(std::sqrt(static_cast<double>(a))); }
// Stays in double so that the elastic curves round only once, after multiplying by the sine.
double Pow2(float exponent) { return std::pow(2.0, static_cast<double>(exponent)); }
float UsablePeriod(float period) { return period == 0 ? kDefaultElasticPeriod : period; }
float Power(float base, float exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

using Curve = float (*)(float);
float Linear(float t) { return t; }
// These wrappers fix the period, giving the elastic curves the one-argument shape the table needs.
float ElasticInCurve(float t) { return EaseMath::ElasticIn(t, EaseMath::kElasticPeriod); }
float ElasticOutCurve(float t) { return EaseMath::ElasticOut(t, EaseMath::kElasticPeriod); }
float ElasticInOutCurve(float t) { return EaseMath::ElasticInOut(t, EaseMath::kElasticPeriod); }

// In the order of the Ease numbers.
constexpr Curve kCurves[kEaseCount] = {
    &Linear,
    &EaseMath::SineIn, &EaseMath::SineOut, &EaseMath::SineInOut,
    &EaseMath::QuadIn, &EaseMath::QuadOut, &EaseMath::QuadInOut,
    &EaseMath::CubicIn, &EaseMath::CubicOut, &EaseMath::CubicInOut,
    &EaseMath::QuartIn, &EaseMath::QuartOut, &EaseMath::QuartInOut,
    &EaseMath::QuintIn, &EaseMath::QuintOut, &EaseMath::QuintInOut,
    &EaseMath::ExpoIn, &EaseMath::ExpoOut, &EaseMath::ExpoInOut,
    &EaseMath::CircIn, &EaseMath::CircOut, &EaseMath::CircInOut,
    &ElasticInCurve, &ElasticOutCurve, &ElasticInOutCurve,
    &EaseMath::BackIn, &EaseMath::BackOut, &EaseMath::BackInOut,
    &EaseMath::BounceIn, &EaseMath::BounceOut, &EaseMath::BounceInOut,
};
}  // namespace

// The ends are settled before the table is read, so the formulas run only strictly between 0 and
// 1. This hides ExpoIn's end of 0.999 and keeps the circle curves away from square roots of
// negative numbers.
float EaseMath::Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kCurves[static_cast<int>(EaseFromNumber(static_cast<int>(ease)))](t);
}

float EaseMath::QuadIn(float t) { return t * t; }
float EaseMath::QuadOut(float t) { return -t * (t - 2); }
// The second half is the first turned about (0.5, 0.5): t = 0.75 gives u = 1.5 and 0.875, against
// 0.125 at t = 0.25.
float EaseMath::QuadInOut(float t) {
  float u = t * 2;
  return u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1);
}

float EaseMath::CubicIn(float t) { return t * t * t; }
float EaseMath::CubicOut(float t) {
  float v = t - 1;
  return v * v * v + 1;
}
float EaseMath::CubicInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * u;
  // Moves the second half to u in [-1, 0], where the cube rises to 0: t = 0.75 gives u = -0.5 and
  // 0.5 * (-0.125 + 2) = 0.9375.
  u -= 2;
  return 0.5f * (u * u * u + 2);
}

float EaseMath::QuartIn(float t) { return t * t * t * t; }
// An even power loses the sign of v, so it is negated here, where the cubic and quintic forms
// simply add 1.
float EaseMath::QuartOut(float t) {
  float v = t - 1;
  return -(v * v * v * v - 1);
}
float EaseMath::QuartInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * u * u;
  u -= 2;
  return -0.5f * (u * u * u * u - 2);
}

float EaseMath::QuintIn(float t) { return t * t * t * t * t; }
float EaseMath::QuintOut(float t) {
  float v = t - 1;
  return v * v * v * v * v + 1;
}
float EaseMath::QuintInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * u * u * u;
  u -= 2;
  return 0.5f * (u * u * u * u * u + 2);
}

float EaseMath::SineIn(float t) { return 1 - Cos(t * kHalfPi); }
float EaseMath::SineOut(float t) { return Sin(t * kHalfPi); }
float EaseMath::SineInOut(float t) { return -0.5f * (Cos(kPi * t) - 1); }

// A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. Beyond 1 the root's argument is negative and the
// result is NaN.
float EaseMath::CircIn(float t) { return -(Sqrt(1 - t * t) - 1); }
float EaseMath::CircOut(float t) {
  float v = t - 1;
  return Sqrt(1 - v * v);
}
float EaseMath::CircInOut(float t) {
  float u = t * 2;
  if (u < 1) return -0.5f * (Sqrt(1 - u * u) - 1);
  u -= 2;
  return 0.5f * (Sqrt(1 - u * u) + 1);
}

// The offset takes the curve slightly below 0 just after the start, where 2^-10 is less than
// 0.001; t = 0 itself is answered exactly.
float EaseMath::ExpoIn(float t) { return t == 0 ? 0 : static_cast<float>(Pow2(10 * (t - 1))) - 0.001f; }
// Without the test, t = 1 would give 1 - 2^-10, about 0.999.
float EaseMath::ExpoOut(float t) { return t == 1 ? 1 : 1 - static_cast<float>(Pow2(-10 * t)); }
float EaseMath::ExpoInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * static_cast<float>(Pow2(10 * (u - 1)));
  return 0.5f * (2 - static_cast<float>(Pow2(-10 * (u - 1))));
}

// Negative until t is about 0.63, where the bracket changes sign: t = 0.5 gives about -0.088.
// BackOut is the mirror image, about 1.088 there.
float EaseMath::BackIn(float t) { return t * t * (kBackS1 * t - kBackS); }
float EaseMath::BackOut(float t) {
  float v = t - 1;
  return v * v * (kBackS1 * v + kBackS) + 1;
}
float EaseMath::BackInOut(float t) {
  float u = t * 2;
  if (u < 1) return 0.5f * u * u * (kBackInOutS1 * u - kBackInOutS);
  float v = u - 2;
  return 0.5f * v * v * (kBackInOutS1 * v + kBackInOutS) + 1;
}

// Four parabolas of equal steepness, each shifted to its own lowest point and raised so that
// neighbours meet at 1. For t = 0.5 the second applies: the offset is about -0.04545, giving
// 0.015625 + 0.75 = 0.765625.
float EaseMath::BounceTime(float t) {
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
float EaseMath::BounceIn(float t) { return 1 - BounceTime(1 - t); }
float EaseMath::BounceOut(float t) { return BounceTime(t); }
// Each half squeezes a whole bounce into half the time and height: t = 0.25 gives 0.5 * (1 -
// 0.765625), about 0.117.
float EaseMath::BounceInOut(float t) {
  if (t < 0.5f) return 0.5f * (1 - BounceTime(1 - t * 2));
  return 0.5f * BounceTime(t * 2 - 1) + 0.5f;
}

// A sine under a growing exponential. The quarter-period shift s puts the sine at its peak of 1
// when t = 1, so the curve arrives at 1; at t = 0 the formula would leave a small remainder, hence
// the early return.
float EaseMath::ElasticIn(float t, float period) {
  if (t == 0 || t == 1) return t;
  period = UsablePeriod(period);
  float v = t - 1;
  float s = period / 4;
  return static_cast<float>(Pow2(10 * v) * std::sin(static_cast<double>((v - s) * -kTwoPi / period)));
}
float EaseMath::ElasticOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  period = UsablePeriod(period);
  float s = period / 4;
  return static_cast<float>(Pow2(-10 * t) * std::sin(static_cast<double>((t - s) * kTwoPi / period)) + 1);
}
// v runs from -1 to 1. At v = 0 the shifted sine is -1, so both branches give 0.5 and the halves
// join.
float EaseMath::ElasticInOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  period = UsablePeriod(period);
  float v = t * 2 - 1;
  float s = period / 4;
  double a = std::sin(static_cast<double>((v - s) * kTwoPi / period));
  if (v < 0) return static_cast<float>(-0.5 * Pow2(10 * v) * a);
  return static_cast<float>(0.5 * Pow2(-10 * v) * a + 1);
}

float EaseMath::PowerIn(float t, float rate) { return Power(t, rate); }
float EaseMath::PowerOut(float t, float rate) { return Power(t, 1 / rate); }
float EaseMath::PowerInOut(float t, float rate) {
  float u = t * 2;
  return u < 1 ? 0.5f * Power(u, rate) : 1 - 0.5f * Power(2 - u, rate);
}

}  // namespace engine
