/*
 * Checks the vector helpers: random vectors centred on zero, plain and squared distances, and the
 * product by components. Seeded draws test the ranges, and a scripted source pins the low end
 * exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "corelib/ext/VectorExtension.h"
#include "engine/core/Random.h"

namespace corelibtest {
namespace {

using qb::Vector2Int;
using qb::Vector3Int;
using qb::VectorExtension;

// Scripted raw draws: 0 gives the low end of every range.
class VectorExtensionTest : public ::testing::Test {
 protected:
  // The random source is shared by the whole process, so a scripted one must not reach the next
  // test.
  void TearDown() override { engine::Random::SetSource(nullptr); }
};

TEST_F(VectorExtensionTest, IntegerRandomStaysInItsCentredRange) {
  engine::Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    Vector2Int v = VectorExtension::Random(Vector2Int{4, 0});
    // A span of 4 gives the integers -2 to 1, the upper end left out; a span of 0 gives 0.
    EXPECT_GE(v.x, -2);
    EXPECT_LE(v.x, 1);
    EXPECT_EQ(v.y, 0);
  }
  // a negative component spans its absolute value
  engine::Random::SetSource([] { return 0u; });
  // The low end is minus half the span, rounded towards zero: 5 gives -2, 3 gives -1 and 1 gives
  // 0.
  EXPECT_EQ(VectorExtension::Random(Vector3Int{-5, 3, 1}), (Vector3Int{-2, -1, 0}));
}

TEST_F(VectorExtensionTest, FloatRandomIsABoxCentredOnZero) {
  engine::Random::InitState(11);
  for (int i = 0; i < 200; ++i) {
    engine::Vec3 v = VectorExtension::Random(engine::Vec3{2, -4, 0});
    // Half of each component's absolute value bounds the result: 1 for 2, and 2 for -4.
    EXPECT_LE(std::abs(v.x), 1.0f);
    EXPECT_LE(std::abs(v.y), 2.0f);
    EXPECT_EQ(v.z, 0);
  }
}

TEST_F(VectorExtensionTest, DistancesOfEveryForm) {
  EXPECT_FLOAT_EQ(VectorExtension::Distance(engine::Vec2{0, 0}, engine::Vec2{3, 4}), 5);
  EXPECT_FLOAT_EQ(VectorExtension::Distance(Vector3Int{1, 1, 1}, Vector3Int{1, 4, 5}), 5);
  // The squared length: 1 + 4 + 4 = 9.
  EXPECT_FLOAT_EQ(VectorExtension::DistanceWithOutSqrt(engine::Vec3{0, 0, 0}, engine::Vec3{1, 2, 2}), 9);
  EXPECT_EQ(VectorExtension::DistanceWithOutSqrt(Vector2Int{0, 0}, Vector2Int{-3, 4}), 25);
  EXPECT_EQ(VectorExtension::Multiply({1, 2, 3}, {2, 0.5f, -1}), (engine::Vec3{2, 1, -3}));
}

}  // namespace
}  // namespace corelibtest
