#pragma once
#include "engine/tween/TweenKinds.h"

namespace engine {

// The easing curves, the one set of formulas that the tweens and the scene's timed actions share:
// pure single-precision functions from progress t (normally in [0, 1]) to eased progress. Sines,
// cosines and powers are evaluated in double precision on single-precision arguments; back and
// elastic curves overshoot [0, 1].
class EaseMath {
 public:
  EaseMath() = delete;

  // The curve of an ease kind, for tweens: exactly 0 at t <= 0 and 1 at t >= 1, so that a tween
  // starts and ends on its values (the exponential formulas alone miss their ends). Elastic
  // kinds use kElasticPeriod.
  static float Evaluate(Ease ease, float t);
  static constexpr float kElasticPeriod = 0.3f;

  static float QuadIn(float t);
  static float QuadOut(float t);
  static float QuadInOut(float t);
  static float CubicIn(float t);
  static float CubicOut(float t);
  static float CubicInOut(float t);
  static float QuartIn(float t);
  static float QuartOut(float t);
  static float QuartInOut(float t);
  static float QuintIn(float t);
  static float QuintOut(float t);
  static float QuintInOut(float t);
  static float SineIn(float t);
  static float SineOut(float t);
  static float SineInOut(float t);
  static float CircIn(float t);
  static float CircOut(float t);
  static float CircInOut(float t);
  // ExpoIn ends at 0.999 and ExpoInOut runs from 2^-11 to 1 - 2^-11: they miss their ends.
  static float ExpoIn(float t);
  static float ExpoOut(float t);
  static float ExpoInOut(float t);
  static float BackIn(float t);
  static float BackOut(float t);
  static float BackInOut(float t);
  // The standard bounce-out curve.
  static float BounceTime(float t);
  static float BounceIn(float t);
  static float BounceOut(float t);
  static float BounceInOut(float t);
  // A period of 0 is taken as 0.45 (it would divide by zero).
  static float ElasticIn(float t, float period);
  static float ElasticOut(float t, float period);
  static float ElasticInOut(float t, float period);
  // Powers of a rate, taken in double precision: t^rate, t^(1/rate), and the two halves.
  static float PowerIn(float t, float rate);
  static float PowerOut(float t, float rate);
  static float PowerInOut(float t, float rate);
};

}  // namespace engine
