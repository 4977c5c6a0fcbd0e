#include "board/stable/FlipState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"

using namespace qb;
using qb::testing::ChainTest;
using qb::testing::FakeCover;
using FlipStateTest = ChainTest;

TEST_F(FlipStateTest, FlipsToggleAndSwitchTheLaserUnderThem) {
  // given a closed and an open flip, each over a registered laser, and a flip of another value
  Given({"3+eFlip=2+eLaser 4+eFlip=1+eLaser 5+eFlip=3"});
  auto* closedLaser = static_cast<FakeCover*>(layer->CreateCover(Property::eLaser, 1));
  auto* openLaser = static_cast<FakeCover*>(layer->CreateCover(Property::eLaser, 1));
  context->laserMap[{0, 0}] = closedLaser;
  context->laserMap[{0, 1}] = openLaser;
  FlipState(*machine).OnEnter();
  // then the closed gate opens and its laser is on; the open one closes and its laser is off
  EXPECT_EQ(Tile(0, 0).PropertyValue(Property::eFlip), 1);
  EXPECT_TRUE(closedLaser->Called("Active"));
  EXPECT_EQ(closedLaser->lastArgument.ballType, BallType::eLightBlue);
  EXPECT_EQ(Tile(0, 1).PropertyValue(Property::eFlip), 2);
  EXPECT_TRUE(openLaser->Called("Negative"));
  EXPECT_EQ(openLaser->lastArgument.ballType, BallType::eYellw);
  // and every gate's view shows its value, the odd one unchanged
  EXPECT_TRUE(BubbleAt(0, 0)->Called("SetCover eFlip 1"));
  EXPECT_TRUE(BubbleAt(0, 1)->Called("SetCover eFlip 2"));
  EXPECT_EQ(Tile(0, 2).PropertyValue(Property::eFlip), 3);
  EXPECT_TRUE(BubbleAt(0, 2)->Called("SetCover eFlip 3"));
}

TEST_F(FlipStateTest, FlipsToggleOnEveryRowFromTheLastRowOfAFullBoardToTheCeiling) {
  // given a board of 100 rows, whose bottom line lies one past the grid
  GivenFilled(100, "1");
  Tile(0, 0).SetProperty(Property::eFlip, 1);
  Tile(99, 9).SetProperty(Property::eFlip, 2);
  FlipState(*machine).OnEnter();
  EXPECT_EQ(Tile(0, 0).PropertyValue(Property::eFlip), 2);
  EXPECT_EQ(Tile(99, 9).PropertyValue(Property::eFlip), 1);
}
