/*
 * Checks the curve functions at their ends, where a control point must come out, and at the
 * middle, where the weights are easy to work by hand.
 */
#include "scene/actions/util/VoSplineMath.h"

#include <gtest/gtest.h>

using engine::Vec3;
using qb::VoSplineMath;

TEST(VoSplineMathTest, BezierPointsAtTheEndsAndTheMiddle) {
  EXPECT_FLOAT_EQ(VoSplineMath::CubicBezier(0, 1, 2, 3, 0), 0);
  // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, giving 0.375 + 0.75 + 0.375 = 1.5.
  EXPECT_FLOAT_EQ(VoSplineMath::CubicBezier(0, 1, 2, 3, 0.5f), 1.5f);
  EXPECT_FLOAT_EQ(VoSplineMath::CubicBezier(0, 1, 2, 3, 1), 3);
  EXPECT_FLOAT_EQ(VoSplineMath::QuadBezier(0, 4, 0, 0.5f), 2);
}

TEST(VoSplineMathTest, CardinalSplineRunsFromTheSecondToTheThirdPoint) {
  Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 1, 0}, p3{4, 4, 0};
  for (float tension : {0.0f, 0.5f, 2.0f}) {
    EXPECT_EQ(VoSplineMath::MTCardinalSplineAt(p0, p1, p2, p3, tension, 0), p1);
    EXPECT_EQ(VoSplineMath::MTCardinalSplineAt(p0, p1, p2, p3, tension, 1), p2);
  }
  // tension 1 and above is the plain Hermite blend of p1 and p2 (no tangents)
  Vec3 mid = VoSplineMath::MTCardinalSplineAt(p0, p1, p2, p3, 1, 0.5f);
  // Each end point weighs one half here: x is (1 + 3) / 2 and y is (2 + 1) / 2.
  EXPECT_FLOAT_EQ(mid.x, 2);
  EXPECT_FLOAT_EQ(mid.y, 1.5f);
}
