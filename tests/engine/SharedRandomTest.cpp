#include "engine/core/SharedRandom.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

using engine::SharedRandom;

namespace {
std::vector<int> Draws(int32_t seed, int count) {
  SharedRandom::InitState(seed);
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(SharedRandom::Range(0, 1000));
  return draws;
}
}  // namespace

TEST(SharedRandomTest, OneSeedGivesOneSequenceWhoseStateCarriesOverBetweenDraws) {
  std::vector<int> first = Draws(42, 6);
  EXPECT_EQ(Draws(42, 6), first);
  // the draws move on: not every value is the first one again
  EXPECT_NE(first, std::vector<int>(6, first[0]));
  EXPECT_NE(Draws(43, 6), first);
  // negative seeds are seeds like any other
  EXPECT_EQ(Draws(-7, 3), Draws(-7, 3));
}

TEST(SharedRandomTest, SeedingAndDrawingNeverTouchTheGlobalSource) {
  engine::Random::InitState(5);
  uint32_t a = engine::Random::NextUInt();
  engine::Random::InitState(5);
  SharedRandom::InitState(5);
  SharedRandom::Range(0, 100);
  EXPECT_EQ(engine::Random::NextUInt(), a);
  // and the global source's draws do not move the shared one
  SharedRandom::InitState(9);
  int shared = SharedRandom::Range(0, 1 << 30);
  SharedRandom::InitState(9);
  for (int i = 0; i < 10; ++i) engine::Random::NextUInt();
  EXPECT_EQ(SharedRandom::Range(0, 1 << 30), shared);
}

TEST(SharedRandomTest, RangesStayInsideTheirBoundsAndAnEmptyRangeGivesItsMinimum) {
  SharedRandom::InitState(1);
  for (int i = 0; i < 200; ++i) {
    int v = SharedRandom::Range(-3, 4);
    EXPECT_GE(v, -3);
    EXPECT_LT(v, 4);
  }
  // no draw is taken for an empty range
  SharedRandom::InitState(3);
  int next = SharedRandom::Range(0, 1000);
  SharedRandom::InitState(3);
  EXPECT_EQ(SharedRandom::Range(7, 7), 7);
  EXPECT_EQ(SharedRandom::Range(7, 2), 7);
  EXPECT_EQ(SharedRandom::Range(0, 1000), next);
}
