#pragma once
#include "engine/core/Math.h"

namespace qb {

// Bezier and cardinal-spline point formulas.
class VoSplineMath {
 public:
  VoSplineMath() = delete;

  static float CubicBezier(float a, float b, float c, float d, float t);
  static float QuadBezier(float a, float b, float c, float t);
  // The cardinal spline from p1 (t = 0) to p2 (t = 1); tension is clamped to [0, 1], and 0
  // gives the Catmull-Rom curve.
  static engine::Vec3 MTCardinalSplineAt(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                         float tension, float t);
};

}  // namespace qb
