#include "board/stable/AddStepState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"

using namespace qb;
using qb::testing::ChainTest;
using AddStepStateTest = ChainTest;

TEST_F(AddStepStateTest, FreeAddStepBubblesSwitchFacesAndCoveredOrMarkedOnesKeepThem) {
  // given add-step bubbles, free ones first, then under a UFO, a lamber, a closed flip, a
  // hidden cloak and one touched by a UFO this turn
  Given({"eAddStepAdd eAddStepSub eAddStepAdd+eUFO eAddStepAdd+eLamber eAddStepAdd+eFlip=2 eAddStepAdd+eCloak=2 eAddStepAdd 1"});
  Tile(0, 6).SetTag(Property::eUFO);
  AddStepState(*machine).OnEnter();
  EXPECT_EQ(Tile(0, 0).TypeId(), BallType::eAddStepSub);
  EXPECT_EQ(Tile(0, 1).TypeId(), BallType::eAddStepAdd);
  EXPECT_TRUE(BubbleAt(0, 0)->Called("Trans"));
  EXPECT_EQ(BubbleAt(0, 1)->lastArgument.ballType, BallType::eAddStepAdd);
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(Tile(0, c).TypeId(), BallType::eAddStepAdd) << c;
  EXPECT_TRUE(BubbleAt(0, 7)->calls.empty());
}

TEST_F(AddStepStateTest, BubblesAboveTheTopVisibleRowKeepTheirFaces) {
  GivenFilled(20, "1");  // visible rows 7 to 19
  Tile(6, 0).SetTypeId(BallType::eAddStepAdd);
  Tile(7, 0).SetTypeId(BallType::eAddStepAdd);
  AddStepState(*machine).OnEnter();
  EXPECT_EQ(Tile(6, 0).TypeId(), BallType::eAddStepAdd);
  EXPECT_EQ(Tile(7, 0).TypeId(), BallType::eAddStepSub);
}
