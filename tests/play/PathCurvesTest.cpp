/*
 * Checks the geometry and timing of the curved moves by reading their control points and
 * durations, without running them on a node. Bowed moves depend on a random draw, so a fixed
 * source is installed around them; the plain curve and the two-part curl are compared directly
 * with worked points.
 */
#include "play/PathCurves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/move/PelBezierTo.h"

using engine::Vec2;
using engine::Vec3;
using qb::PathCurves;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
  // These checks are non-fatal and report this helper's position, so a failure has to be traced
  // back to its caller by the values.
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}
}  // namespace

TEST(PathCurvesTest, BezierRunsFromTheFirstToTheLastPoint) {
  Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 0};
  ExpectNear(PathCurves::Bezier(p0, p1, p2, p3, 0), p0);
  ExpectNear(PathCurves::Bezier(p0, p1, p2, p3, 1), p3);
  // Halfway, the weights are 1, 3, 3 and 1 over 8: x = (0 + 3 + 9 + 4) / 8 = 2 and y = (6 + 6) / 8
  // = 1.5.
  ExpectNear(PathCurves::Bezier(p0, p1, p2, p3, 0.5f), Vec3{2, 1.5f, 0});
}

TEST(PathCurvesTest, ABowedMoveBendsToTheDrawnSideOfTheBisector) {
  struct Case {
    Vec2 from, to;
    uint32_t draw;  // the raw draw: an even one gives side +1, an odd one side -1
    Vec3 control;
  };
  // The control point is the midpoint moved by the bow of 1 across the line. Side +1 means up for
  // a horizontal move but right and down for the rising diagonal, where each axis shifts by the
  // root of 0.5.
  const Case cases[] = {
      {{0, 0}, {2, 0}, 0, {1, 1, 0}},
      {{0, 0}, {2, 0}, 1, {1, -1, 0}},
      {{1, 1}, {1, 1}, 0, {2, 1, 0}},  // a point: the same-x rule
      {{0, 0}, {2, 2}, 0, {1 + std::sqrt(0.5f), 1 - std::sqrt(0.5f), 0}},
  };
  for (const Case& c : cases) {
    engine::Random::SetSource([draw = c.draw] { return draw; });
    auto move = PathCurves::CreateBezierTo(0.5f, c.from, c.to, 1);
    ExpectNear(move->BezierConfig().ControlPoint1, c.control);
    ExpectNear(move->BezierConfig().ControlPoint2, c.control);
    ExpectNear(move->BezierConfig().EndPosition, Vec3{c.to.x, c.to.y, 0});
    EXPECT_FLOAT_EQ(move->Duration(), 0.5f);
  }
  // The source is static state shared with later tests, so the fixed draw must not outlive this
  // one.
  engine::Random::SetSource({});
}

TEST(PathCurvesTest, ACurlGoesOutToTheSideAndOnToTheEnd) {
  auto curl = PathCurves::CreateSpiralTo(0.25f, {0, 0}, {10, 0});
  // The whole curl takes twice the time passed in, as it runs two moves in sequence.
  EXPECT_FLOAT_EQ(curl->Duration(), 0.5f);
  auto first = std::dynamic_pointer_cast<qb::PelBezierTo>(curl->Actions()[0]);
  auto second = std::dynamic_pointer_cast<qb::PelBezierTo>(curl->Actions()[1]);
  ASSERT_TRUE(first && second);
  ExpectNear(first->BezierConfig().ControlPoint1, {3, 0, 0});
  ExpectNear(first->BezierConfig().ControlPoint2, {3, 1, 0});
  ExpectNear(first->BezierConfig().EndPosition, {0, 1, 0});
  ExpectNear(second->BezierConfig().ControlPoint2, {0, -1, 0});
  ExpectNear(second->BezierConfig().EndPosition, {10, 0, 0});
  // From a point to itself there is no side.
  auto still = std::dynamic_pointer_cast<qb::PelBezierTo>(PathCurves::CreateSpiralTo(0.25f, {2, 2}, {2, 2})->Actions()[0]);
  ExpectNear(still->BezierConfig().EndPosition, {2, 2, 0});
}
