#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "TweenFixture.h"

using engine::PathType;
using engine::TweenPath;

TEST(TweenPathTest, ALinearPathIsWalkedByLength) {
  TweenPath path(PathType::Linear, {0, 0, 0}, {{1, 0, 0}, {1, 3, 0}}, 10);
  EXPECT_FLOAT_EQ(path.Length(), 4);
  enginetest::ExpectNear(path.PointAt(0.25f), {1, 0, 0}, 1e-6f);
  enginetest::ExpectNear(path.PointAt(0.5f), {1, 1, 0}, 1e-6f);
  enginetest::ExpectNear(path.PointAt(-1), {0, 0, 0}, 0);
  enginetest::ExpectNear(path.PointAt(2), {1, 3, 0}, 0);
  // a path without length stays at its start
  enginetest::ExpectNear(TweenPath(PathType::Linear, {2, 2, 2}, {{2, 2, 2}}, 10).PointAt(0.5f), {2, 2, 2}, 0);
}

TEST(TweenPathTest, ABezierPathFollowsItsControlPointsInThrees) {
  // given a symmetric arch: end (2, 0), control near the start (0, 2), near the end (2, 2),
  // and an incomplete three after it
  enginetest::ErrorLines errors;
  TweenPath path(PathType::CubicBezier, {0, 0, 0}, {{2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {5, 5, 0}}, 10);
  // then it rises to the curve's top half-way and ends on the end point; the rest is dropped
  enginetest::ExpectNear(path.PointAt(0.5f), {1, 1.5f, 0}, 1e-4f);
  enginetest::ExpectNear(path.PointAt(1), {2, 0, 0}, 1e-6f);
  EXPECT_EQ(errors.lines.size(), 1u);
}
