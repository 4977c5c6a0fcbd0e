/*
 * Evaluates Bezier curves one coordinate at a time and cardinal splines on whole vectors. t is not
 * clamped, so values outside 0 to 1 extrapolate.
 */
#include "scene/actions/util/VoSplineMath.h"

namespace qb {

// The weights add up to 1: t = 0 gives a, t = 1 gives d, and t = 0.5 weighs them 1/8, 3/8, 3/8,
// 1/8.
float VoSplineMath::CubicBezier(float a, float b, float c, float d, float t) {
  float u = 1 - t;
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

float VoSplineMath::QuadBezier(float a, float b, float c, float t) {
  float u = 1 - t;
  return u * u * a + 2 * u * t * b + t * t * c;
}

engine::Vec3 VoSplineMath::MTCardinalSplineAt(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                              float tension, float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  // Tension 0 gives 0.5; tension 1 gives 0, which removes p0 and p3 from the result.
  float s = (1 - engine::Clamp01(tension)) / 2;
  float b0 = s * (-t3 + 2 * t2 - t);
  float b1 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
  float b2 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
  float b3 = s * (t3 - t2);
  return p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3;
}

}  // namespace qb
