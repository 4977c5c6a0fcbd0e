// The star cells' animation numbers: three a cell from a bag of 1 to 12.
#include "screens/map/StarBag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

using qb::StarBag;

namespace {
class StarBagTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Random::SetSource(nullptr); }
};
}  // namespace

TEST_F(StarBagTest, EveryBagGivesOneToTwelveOnceAndNoNumberFollowsItselfAcrossARefill) {
  for (uint32_t seed : {1u, 7u, 2024u}) {
    engine::Random::InitState(seed);
    StarBag bag;
    std::vector<int32_t> drawn;
    for (int cell = 0; cell < 400; ++cell) {
      std::vector<int32_t> three = bag.DrawThree();
      ASSERT_EQ(three.size(), 3u);
      drawn.insert(drawn.end(), three.begin(), three.end());
    }
    for (size_t start = 0; start + StarBag::kStarCount <= drawn.size(); start += StarBag::kStarCount) {
      std::vector<int32_t> one(drawn.begin() + static_cast<std::ptrdiff_t>(start),
                               drawn.begin() + static_cast<std::ptrdiff_t>(start + StarBag::kStarCount));
      std::sort(one.begin(), one.end());
      for (int32_t n = 1; n <= StarBag::kStarCount; ++n) EXPECT_EQ(one[static_cast<size_t>(n - 1)], n) << "seed " << seed;
    }
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]) << "seed " << seed << " at " << i;
  }
}

TEST_F(StarBagTest, TheNumberThatEmptiedTheBagIsPickedAgainUntilAnotherComes) {
  // Scripted bag indexes: the first twelve picks take the first left (1 to 12, the bag emptied
  // by 12), then 12 twice (refused), 1, then the last of the eleven left (12: allowed again).
  std::vector<uint32_t> script(12, 0);
  script.insert(script.end(), {11, 11, 0, 10, 0});
  size_t next = 0;
  engine::Random::SetSource([&] { return next < script.size() ? script[next++] : 0u; });
  StarBag bag;
  std::vector<int32_t> drawn;
  for (int cell = 0; cell < 4; ++cell)
    for (int32_t n : bag.DrawThree()) drawn.push_back(n);
  EXPECT_EQ(drawn.back(), 12);
  EXPECT_EQ(bag.lastStarNum(), 12);
  EXPECT_EQ(bag.starNums().size(), 12u);
  EXPECT_EQ(bag.DrawThree(), (std::vector<int32_t>{1, 12, 2}));
  EXPECT_EQ(next, script.size());
  EXPECT_EQ(bag.lastStarNum(), 0);
}
