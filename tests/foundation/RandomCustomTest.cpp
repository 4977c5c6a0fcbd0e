#include "foundation/RandomCustom.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <string>
#include <vector>

using qb::RandomCustom;

TEST(RandomCustomTest, SeedOneGivesTheCRuntimeSequence) {
  // given a generator seeded with 1
  RandomCustom random(1);
  // when four draws are made
  std::vector<int> draws;
  for (int i = 0; i < 4; ++i) draws.push_back(random.Random());
  // then they are the C run-time rand() sequence, and each was counted
  EXPECT_EQ(draws, (std::vector<int>{41, 18467, 6334, 26500}));
  EXPECT_EQ(random.Times(), 4);
  EXPECT_EQ(random.Seed(), 1);
}

TEST(RandomCustomTest, DefaultGeneratorStartsAtStateZero) {
  RandomCustom random;
  RandomCustom seededZero(0);
  EXPECT_EQ(random.Seed(), 0);
  EXPECT_EQ(random.Random(), seededZero.Random());
}

TEST(RandomCustomTest, RangeDrawsAreInclusiveAndCountOneDrawEach) {
  struct Case {
    int min, max;
    int lowest, highest;
  };
  for (Case c : {Case{1, 5, 1, 5}, Case{5, 1, 1, 5}, Case{7, 7, 7, 7}}) {
    // given a fresh generator, when many draws are made in the range
    RandomCustom random(12345);
    int seenLow = INT32_MAX, seenHigh = INT32_MIN;
    for (int i = 0; i < 20000; ++i) {
      int v = random.Random(c.min, c.max);
      seenLow = std::min(seenLow, v);
      seenHigh = std::max(seenHigh, v);
    }
    // then the draws stay within (and reach) the bounds, and each call was one draw
    EXPECT_EQ(seenLow, c.lowest) << c.min << ".." << c.max;
    EXPECT_EQ(seenHigh, c.highest) << c.min << ".." << c.max;
    EXPECT_EQ(random.Times(), 20000);
  }
}

TEST(RandomCustomTest, WideSpanNeverGoesPastTheRawDrawLimit) {
  RandomCustom random(12345);
  for (int i = 0; i < 20000; ++i) ASSERT_LE(random.Random(0, 100000), 32767);
}

TEST(RandomCustomTest, SwappedBoundsDrawLikeOrderedBounds) {
  RandomCustom a(99), b(99);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Random(5, 1), b.Random(1, 5));
}

TEST(RandomCustomTest, SingleBoundOverloadIncludesZeroAndTheBound) {
  RandomCustom random(7);
  bool sawThree = false, sawMinusThree = false;
  for (int i = 0; i < 2000; ++i) {
    int up = random.Random(3);
    int down = random.Random(-3);
    ASSERT_TRUE(up >= 0 && up <= 3);
    ASSERT_TRUE(down >= -3 && down <= 0);
    sawThree |= up == 3;
    sawMinusThree |= down == -3;
  }
  EXPECT_TRUE(sawThree);
  EXPECT_TRUE(sawMinusThree);
}

TEST(RandomCustomTest, FullIntegerRangeNeitherOverflowsNorLeavesTheRange) {
  RandomCustom random(3);
  for (int i = 0; i < 1000; ++i) {
    int v = random.Random(INT32_MIN, INT32_MAX);
    EXPECT_LE(v, INT32_MIN + 32767);
  }
}

TEST(RandomCustomTest, ShuffleOfFourWithSeedOne) {
  // given seed 1 and the list a, b, c, d
  RandomCustom random(1);
  std::vector<std::string> list{"a", "b", "c", "d"};
  // when shuffled
  random.Shuffle(list);
  // then it reads b, d, a, c after one draw per element
  EXPECT_EQ(list, (std::vector<std::string>{"b", "d", "a", "c"}));
  EXPECT_EQ(random.Times(), 4);
}

TEST(RandomCustomTest, ShuffleDrawsOncePerElementEvenForTinyLists) {
  RandomCustom random(5);
  std::vector<int> empty;
  random.Shuffle(empty);
  EXPECT_EQ(random.Times(), 0);
  std::vector<int> one{9};
  random.Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
  EXPECT_EQ(random.Times(), 1);
}

TEST(RandomCustomTest, RangeSeedDrawsFromTheGlobalSource) {
  // given a scripted global source whose next raw draw is 3
  engine::Random::SetSource([] { return 3u; });
  // when seeded from the range [10, 20)
  int32_t bounds[] = {10, 20};
  RandomCustom random{std::span<const int32_t>(bounds)};
  engine::Random::SetSource({});
  // then seed and state are the drawn value
  EXPECT_EQ(random.Seed(), 13);
  EXPECT_EQ(random.Random(), RandomCustom(13).Random());
  EXPECT_THROW(RandomCustom(std::span<const int32_t>(bounds, 1)), std::invalid_argument);
}

TEST(RandomCustomTest, A64BitSecondSeedKeepsItsLow32Bits) {
  int64_t seconds = 0x1'2345'6789LL;
  RandomCustom random(static_cast<int32_t>(seconds));
  EXPECT_EQ(random.Seed(), 0x2345'6789);
}
