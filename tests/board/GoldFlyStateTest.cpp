#include "board/stable/GoldFlyState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"
#include "board/seams/GameSortingLayers.h"
#include "scene/CCNode.h"

using namespace qb;
using qb::testing::ChainTest;
using qb::testing::FakeBubble;
using GoldFlyStateTest = ChainTest;

TEST_F(GoldFlyStateTest, ABubbleBlockedByAnotherFliesThroughTheCellThatOneLeft) {
  // given gold-fly bubbles at (2,1) and (1,1): the lower one's only way up passes the upper
  // one, which can reach the gap at (0,2)
  Given({"1 1 . 1 1", " 1 1+eGoldFly 1 1", "1 1+eGoldFly 1 1", " 1 1 1 1"});
  FakeBubble* upper = BubbleAt(1, 1);
  FakeBubble* lower = BubbleAt(2, 1);
  GoldFlyState& state = ChainState<GoldFlyState>();
  state.OnEnter();
  // then the model moved both at once, the upper one to the gap and the lower one after it
  EXPECT_TRUE(Tile(0, 2).HasProperty(Property::eGoldFly));
  EXPECT_TRUE(Tile(1, 1).HasProperty(Property::eGoldFly));
  EXPECT_FALSE(Tile(2, 1).IsUsed());
  EXPECT_TRUE(Tile(0, 2).isDropping);
  EXPECT_EQ(state.Counter(), 2);
  EXPECT_EQ(upper->tag, -1);
  EXPECT_EQ(upper->node->GetSortingLayerName(), GameSortingLayers::FlyLayer);
  // when the flights have ended, the views stand on their new cells
  Frame(10);
  EXPECT_EQ(upper->cell, IntCoord(0, 2));
  EXPECT_EQ(lower->cell, IntCoord(1, 1));
  EXPECT_EQ(BubbleAt(0, 2), upper);
  EXPECT_EQ(upper->node->GetSortingLayerName(), GameSortingLayers::BubbleLayer);
  EXPECT_FALSE(Tile(0, 2).isDropping);
  engine::Vec2 expected = layer->ConvertToLocalPosition(IntCoord(0, 2));
  EXPECT_NEAR(upper->node->GetPosition().x, expected.x, 1e-4);
  EXPECT_NEAR(upper->node->GetPosition().y, expected.y, 1e-4);
  EXPECT_TRUE(context->needCheckFalling);
  EXPECT_NE(state.GetNextState(), nullptr);
}

TEST_F(GoldFlyStateTest, BubblesInTheTopRowArrivedThisTurnOrWithoutAWayUpStayAndTheChainGoesOn) {
  // given a gold-fly bubble in the top row, one that arrived this turn, one boxed in
  Given({"1+eGoldFly . 1 1", " 1 1+eGoldFly 1", "1 1 1+eGoldFly 1", " 1 1 1"});
  Tile(1, 1).SetTag(Property::eGoldFly);
  GoldFlyState& state = ChainState<GoldFlyState>();
  state.OnEnter();
  EXPECT_TRUE(Tile(0, 0).HasProperty(Property::eGoldFly));
  EXPECT_TRUE(Tile(1, 1).HasProperty(Property::eGoldFly));
  EXPECT_FALSE(Tile(1, 1).HasTag(Property::eGoldFly));  // it may fly next turn
  EXPECT_TRUE(Tile(2, 2).HasProperty(Property::eGoldFly));
  EXPECT_EQ(state.Counter(), 0);
  EXPECT_NE(state.GetNextState(), nullptr);
}
