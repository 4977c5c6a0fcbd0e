#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "foundation/pelkit/CustomExtension.h"

namespace {

using qb::PelKit::CustomExtension;
using qb::PelKit::ThreadSafeRandom;

TEST(CustomExtensionTest, RandomIntRangeGrowsWithEveryCall) {
  // the first call can only give 0; the n-th gives a value below n
  EXPECT_EQ(CustomExtension::GetRandomInt(), 0);
  for (int call = 2; call < 200; ++call) {
    int value = CustomExtension::GetRandomInt();
    ASSERT_GE(value, 0);
    ASSERT_LT(value, call);
  }
}

TEST(CustomExtensionTest, ShuffleOfOneElementTakesNoDraw) {
  // given the generator's state
  std::mt19937 before = ThreadSafeRandom::ThisThreadsRandom();
  std::vector<int> one{7};

  // when
  CustomExtension::RandomShuffle(one);

  // then
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_EQ(before, ThreadSafeRandom::ThisThreadsRandom());
}

TEST(CustomExtensionTest, ShuffleKeepsEveryElement) {
  std::vector<int> list(50);
  std::iota(list.begin(), list.end(), 0);
  CustomExtension::RandomShuffle(list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(50);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  EXPECT_NE(list, expected);
}

}  // namespace
