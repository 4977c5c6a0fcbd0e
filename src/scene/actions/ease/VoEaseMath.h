#pragma once

namespace qb {

// The easing curves: pure single-precision functions from progress t (normally in [0, 1]) to
// eased progress. Sines, cosines and powers are evaluated in double precision on
// single-precision arguments; back and elastic curves overshoot [0, 1].
class VoEaseMath {
 public:
  VoEaseMath() = delete;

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
};

}  // namespace qb
