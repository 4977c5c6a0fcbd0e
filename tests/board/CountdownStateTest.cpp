#include "board/stable/CountdownState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"

using namespace qb;
using qb::testing::ChainTest;
using CountdownStateTest = ChainTest;

TEST_F(CountdownStateTest, ACountdownTicksAndOneAtOneBecomesAPlainRockInModelAndView) {
  // given a countdown at 1 under ice and one at 3
  Given({"1+eCountdown=1+eIce 2+eCountdown=3 3"});
  CountdownState state(*machine);
  state.OnEnter();
  // then the first is a rock without covers, shown in its old view's place
  EXPECT_EQ(Tile(0, 0).TypeId(), BallType::eRock);
  EXPECT_FALSE(Tile(0, 0).HasCoverProperty());
  EXPECT_EQ(layer->CountCalls("ReplaceBubble 0 0"), 1);
  EXPECT_EQ(BubbleAt(0, 0)->type, BallType::eRock);
  EXPECT_TRUE(BubbleAt(0, 0)->Called("Show"));
  // and the second shows 2
  EXPECT_EQ(Tile(0, 1).PropertyValue(Property::eCountdown), 2);
  EXPECT_TRUE(BubbleAt(0, 1)->Called("SetCover eCountdown 2"));
  EXPECT_EQ(state.Counter(), 0);
}

TEST_F(CountdownStateTest, OnlyCountdownsInTheVisibleRowsTickAlsoBehindAClosedFlip) {
  // given 20 rows (visible rows 7 to 19)
  GivenFilled(20, "1");
  Tile(6, 0).SetProperty(Property::eCountdown, 2);
  Tile(7, 0).SetProperty(Property::eCountdown, 2);
  Tile(7, 0).SetProperty(Property::eFlip, 2);
  CountdownState(*machine).OnEnter();
  EXPECT_EQ(Tile(6, 0).PropertyValue(Property::eCountdown), 2);
  EXPECT_EQ(Tile(7, 0).PropertyValue(Property::eCountdown), 1);
}
