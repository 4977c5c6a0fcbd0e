/*
 * Checks how a brick code, a sum of a stone value and a cover value, is split back into its parts
 * and its ore tier.
 */
#include "events/drill/DrillBase.h"

#include <gtest/gtest.h>

#include <tuple>

using qb::DrillBase;

TEST(DrillBaseTest, CodesSplitIntoStoneCoverAndOreTier) {
  // code, stone, cover, has ore, ore tier
  for (auto [code, stone, cover, ore, tier] :
       {std::tuple{8 + 4096, 8, 4096, true, 1}, {2 + 256, 2, 256, true, 0}, {2 + 1024, 2, 1024, true, 2},
        {8 + 8192, 8, 8192, true, 2}, {8 + 2048, 8, 2048, true, 0}, {1, 1, 0, false, -1}, {4, 4, 0, false, -1},
        {0x4000, 0, 0x4000, false, -1}}) {
    EXPECT_EQ(DrillBase::GetBrickType(code), stone) << code;
    EXPECT_EQ(DrillBase::GetBrickCoverType(code), cover) << code;
    EXPECT_EQ(DrillBase::HasOre(code), ore) << code;
    EXPECT_EQ(DrillBase::OreTier(code), tier) << code;
  }
  EXPECT_TRUE(DrillBase::IsChest(0x4000));
  // The chest test compares the whole code, so a chest value combined with a stone does not count.
  EXPECT_FALSE(DrillBase::IsChest(0x4000 | 8));
}
