/*
 * Checks number ranges, weighted picks, interpolation, signed angles and random subsets. The
 * random tests use the engine's ordinary source and assert only what holds for whatever is drawn.
 */
#include "foundation/pelkit/MathUtil.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::Vec3;
using qb::PelKit::MathUtil;

TEST(MathUtilTest, ClampBetweenAndLoop) {
  EXPECT_EQ(MathUtil::Clamp(5, 0, 3), 3);
  EXPECT_EQ(MathUtil::Between(10, 0, -4), 0);
  // Leaving the range lands on the opposite bound, however large the excess: 11 gives 0, not 1.
  EXPECT_EQ(MathUtil::BetweenLoop(0, 10, 11), 0);
  EXPECT_EQ(MathUtil::BetweenLoop(0, 10, -1), 10);
  EXPECT_EQ(MathUtil::BetweenLoop(10, 0, 4), 4);
}

TEST(MathUtilTest, RandomByWeightSkipsZeroWeights) {
  for (int i = 0; i < 200; ++i) ASSERT_EQ(MathUtil::RandomByWeight(std::vector<int>{0, 5, 0}), 1);
  // With no weight to hit, the pick falls through to the last index; only an empty list gives -1.
  EXPECT_EQ(MathUtil::RandomByWeight(std::vector<int>{0, 0, 0}), 2);
  EXPECT_EQ(MathUtil::RandomByWeight(std::vector<int>{}), -1);
}

TEST(MathUtilTest, ExtendedLerp) {
  Vec3 a{0, 0, 0}, b{1, 2, 0};
  EXPECT_EQ(MathUtil::Lerp(a, b, 0.5f), (Vec3{0.5f, 1, 0}));
  EXPECT_EQ(MathUtil::Lerp(a, b, 2), (Vec3{2, 4, 0}));
  EXPECT_EQ(MathUtil::Lerp(a, b, -1), (Vec3{-1, -2, 0}));
  EXPECT_EQ(MathUtil::Lerp(a, b, 4), b);  // a whole multiple of 2 above 2
  // Above 2 the factor repeats with period 2, so 2.5 acts like 0.5.
  EXPECT_EQ(MathUtil::Lerp(a, b, 2.5f), (Vec3{0.5f, 1, 0}));
}

TEST(MathUtilTest, SignedAngleAboutY) {
  EXPECT_FLOAT_EQ(MathUtil::AngleBetweenVectors({1, 0, 0}, {0, 0, 1}), -90);
  EXPECT_FLOAT_EQ(MathUtil::AngleBetweenVectors({0, 0, 1}, {1, 0, 0}), 90);
  EXPECT_EQ(MathUtil::AngleBetweenVectors({0, 0, 0}, {1, 0, 0}), 0);
  EXPECT_EQ(MathUtil::AngleBetweenVectors({3, 0, 0}, {1, 0, 0}), 0);
}

TEST(MathUtilTest, RandomSubsetTakesDistinctPositions) {
  std::vector<int> data{10, 20, 30, 40, 50};
  std::vector<int> result(3);
  MathUtil::RandomGetMFromN(data, result);
  EXPECT_EQ(std::set<int>(result.begin(), result.end()).size(), 3u);
  std::vector<int> tooMany(6, -1);
  MathUtil::RandomGetMFromN(data, tooMany);
  // Asking for six of five elements leaves the result as it was, so the -1 markers survive.
  EXPECT_EQ(tooMany, std::vector<int>(6, -1));
}
