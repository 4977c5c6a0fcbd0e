/*
 * Checks the 2D geometry helpers of Vector2Ex with small inputs solved by hand, and the emptiness
 * test of StringExtend. The tests share no state. Rotations use a rounded pi and so are compared
 * with a tolerance, unlike the whole-number results.
 */
#include "foundation/Vector2Ex.h"

#include "foundation/StringExtend.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vec2;
using qb::Vector2Ex;

TEST(Vector2ExTest, IntersectionOfCrossingLines) {
  EXPECT_EQ(Vector2Ex::GetIntersectPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), (Vec2{1, 1}));
  // lines, not segments: the crossing may lie outside both
  EXPECT_EQ(Vector2Ex::GetIntersectPoint({0, 0}, {1, 0}, {5, 1}, {5, 2}), (Vec2{5, 0}));
}

TEST(Vector2ExTest, NoIntersectionLeavesTheParametersAlone) {
  // Neither value can be mistaken for a result of the calls below, so finding them unchanged
  // proves that a failed call writes nothing.
  float s = 7, t = 8;
  EXPECT_FALSE(Vector2Ex::IsLineIntersect({0, 0}, {1, 1}, {0, 1}, {1, 2}, s, t));  // parallel
  EXPECT_FALSE(Vector2Ex::IsLineIntersect({3, 3}, {3, 3}, {0, 1}, {1, 2}, s, t));  // a point
  EXPECT_EQ(s, 7);
  EXPECT_EQ(t, 8);
  EXPECT_EQ(Vector2Ex::GetIntersectPoint({0, 0}, {1, 1}, {0, 1}, {1, 2}), (Vec2{0, 0}));
  ASSERT_TRUE(Vector2Ex::IsLineIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}, s, t));
  EXPECT_FLOAT_EQ(s, 0.5f);
  EXPECT_FLOAT_EQ(t, 0.5f);
}

TEST(Vector2ExTest, RotationProjectionAndPerpendicular) {
  Vec2 r = Vector2Ex::RotateByAngle({1, 0}, {0, 0}, 3.14159265f / 2);
  EXPECT_NEAR(r.x, 0, 1e-6);
  EXPECT_NEAR(r.y, 1, 1e-6);
  Vec2 p = Vector2Ex::RotateByAngle({2, 1}, {1, 1}, 3.14159265f);
  EXPECT_NEAR(p.x, 0, 1e-6);
  EXPECT_NEAR(p.y, 1, 1e-6);
  EXPECT_EQ(Vector2Ex::Project({3, 4}, {2, 0}), (Vec2{3, 0}));
  // Projecting onto a zero vector gives NaN, not zero, so callers must rule that axis out first.
  EXPECT_TRUE(std::isnan(Vector2Ex::Project({3, 4}, {0, 0}).x));
  EXPECT_EQ(Vector2Ex::GetPerp({3, 4}), (Vec2{-4, 3}));
  // Rotate multiplies the vectors as complex numbers: (1*3 - 2*4, 1*4 + 2*3) = (-5, 10).
  EXPECT_EQ(Vector2Ex::Rotate({1, 2}, {3, 4}), (Vec2{-5, 10}));
  EXPECT_EQ(Vector2Ex::Cross({1, 2}, {3, 4}), -2);
  EXPECT_EQ(Vector2Ex::GetDistanceSq({1, 1}, {4, 5}), 25);
}

TEST(StringExtendTest, OnlyTheEmptyTextIsEmpty) {
  EXPECT_TRUE(qb::StringExtend::Empty(""));
  EXPECT_TRUE(qb::StringExtend::Empty(std::string()));
  EXPECT_FALSE(qb::StringExtend::Empty(" "));
  EXPECT_FALSE(qb::StringExtend::Empty(static_cast<const char*>(nullptr)));
}
