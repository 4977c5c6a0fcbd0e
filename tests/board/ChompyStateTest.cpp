#include "board/stable/ChompyState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"

using namespace qb;
using qb::testing::ChainTest;
using qb::testing::FakeBubble;

class ChompyStateTest : public ChainTest {
 protected:
  // The chain's chompers' state, its views reporting their turns at once.
  ChompyState& Chompers() {
    layer->viewsReportAtOnce = true;
    return ChainState<ChompyState>();
  }
  // Frames until the state has handed over (at most `frames`).
  void PlayOut(ChompyState& state, int frames = 200) {
    for (int i = 0; i < frames && state.GetNextState() == nullptr; ++i) Frame();
  }
};

TEST_F(ChompyStateTest, ALoneChomperAtTheLeftEdgeWalksRightEatingTwoBubblesThenTurns) {
  Given({"eChompyLeftClockwise 1 2 3", " 1 1 1"});
  ChompyState& state = Chompers();
  FakeBubble* chomper = BubbleAt(0, 0);
  FakeBubble* first = BubbleAt(0, 1);
  state.OnEnter();
  // then its first step goes right, with the look turned to face right
  EXPECT_EQ(Tile(0, 1).TypeId(), BallType::eChompyRightClockwise);
  EXPECT_FALSE(Tile(0, 0).IsUsed());
  EXPECT_EQ(chomper->lastArgument.ballType, BallType::eChompyRightClockwise);
  PlayOut(state);
  // and after two steps it stands at (0,2), turned one direction on
  EXPECT_FALSE(Tile(0, 1).IsUsed());
  EXPECT_EQ(Tile(0, 2).TypeId(), BallType::eChompyRightBottomClockwise);
  EXPECT_EQ(chomper->cell, IntCoord(0, 2));
  EXPECT_TRUE(first->removed);
  EXPECT_TRUE(chomper->Called("Spin"));
  EXPECT_EQ(state.Counter(), 0);
  EXPECT_TRUE(context->needCheckFalling);
}

TEST_F(ChompyStateTest, AChomperFacingUpInTheTopVisibleRowStepsDownInstead) {
  Given({"1 1 eChompyLeftTopNonspinning 1", " . . ."});
  Chompers().OnEnter();
  EXPECT_EQ(Tile(1, 1).TypeId(), BallType::eChompyLeftBottomNonspinning);
  EXPECT_TRUE(Tile(1, 1).isDropping);
}

TEST_F(ChompyStateTest, ChompersFaceToFaceTurnWithoutMovingAndAskForNoPass) {
  Given({"eChompyRightClockwise eChompyLeftAnticlockwise 1"});
  ChompyState& state = Chompers();
  state.OnEnter();
  EXPECT_EQ(Tile(0, 0).TypeId(), BallType::eChompyRightBottomClockwise);
  EXPECT_EQ(Tile(0, 1).TypeId(), BallType::eChompyLeftBottomAnticlockwise);
  EXPECT_NE(state.GetNextState(), nullptr);
  Frame(5);
  EXPECT_EQ(turn->CountCalls("SetNeedCheckFalling"), 0);
}

TEST_F(ChompyStateTest, OfTwoChompersSteppingOntoOneCellTheHigherPriorityGoes) {
  // given one chomper stepping up-right onto (0,1) and one stepping left onto it
  Given({"1 1 eChompyLeftNonspinning 1", " eChompyRightTopNonspinning 1 1"});
  Chompers().OnEnter();
  EXPECT_EQ(Tile(0, 1).TypeId(), BallType::eChompyRightTopNonspinning);
  EXPECT_EQ(Tile(0, 2).TypeId(), BallType::eChompyLeftNonspinning);
}

TEST_F(ChompyStateTest, AChomperWaitsForACellHoldingAChomperEvenOneThatMovesAway) {
  Given({"eChompyRightNonspinning eChompyRightNonspinning 1 1", " 1 1 1"});
  Chompers().OnEnter();
  EXPECT_EQ(Tile(0, 0).TypeId(), BallType::eChompyRightNonspinning);
  EXPECT_TRUE(BubbleAt(0, 0)->Called("Stand"));
  EXPECT_EQ(Tile(0, 2).TypeId(), BallType::eChompyRightNonspinning);
}

TEST_F(ChompyStateTest, EatingACobwebCoreFreesItsArmsThroughTheRules) {
  // given a cobweb core at (0,1) with an arm at (0,2)
  Given({"eChompyRightNonspinning 1+eCobweb=1 2+eCobweb=5 3", " 1 1 1"});
  ChompyState& state = Chompers();
  FakeBubble* arm = BubbleAt(0, 2);
  state.OnEnter();
  Frame(14);  // the first step has ended
  EXPECT_FALSE(Tile(0, 2).HasProperty(Property::eCobweb));
  EXPECT_TRUE(arm->Called("SetCover eCobweb 0"));
  PlayOut(state);
  EXPECT_EQ(Tile(0, 2).TypeId(), BallType::eChompyRightNonspinning);
}

TEST_F(ChompyStateTest, AHiddenCloakBubbleIsCarriedAndPutBackAndOnTheSecondStepRemoved) {
  Given({"eChompyRightNonspinning 1+eCloak=2 2+eCloak=2 3", " 1 1 1"});
  ChompyState& state = Chompers();
  FakeBubble* carried = BubbleAt(0, 1);
  FakeBubble* trodden = BubbleAt(0, 2);
  state.OnEnter();
  Frame(14);
  EXPECT_EQ(carried->tag, -1);
  EXPECT_FALSE(carried->removed);
  PlayOut(state);
  // the first is back in its cell, the second is gone under the chomper
  EXPECT_EQ(Tile(0, 1).TypeId(), BallType::eDarkBlue);
  EXPECT_TRUE(Tile(0, 1).IsCloakHide());
  EXPECT_EQ(BubbleAt(0, 1), carried);
  EXPECT_TRUE(trodden->removed);
  EXPECT_EQ(Tile(0, 2).TypeId(), BallType::eChompyRightNonspinning);
}

TEST_F(ChompyStateTest, AChomperThatFellAfterItsStepIsForgotten) {
  // given a chomper stepping down into the empty space below the bubbles
  Given({"eChompyRightBottomNonspinning 1 1", " . . ."});
  ChompyState& state = Chompers();
  state.OnEnter();
  // when its step has ended and the falling pass drops it
  for (int i = 0; i < 30 && !context->needCheckFalling; ++i) Frame();
  ASSERT_TRUE(context->needCheckFalling);
  Tile(1, 0).Reset();
  Frame();
  // then the scan no longer finds it, and the shot's chompers are done
  EXPECT_EQ(state.Counter(), 0);
  EXPECT_NE(state.GetNextState(), nullptr);
}

TEST_F(ChompyStateTest, AChomperOnTheLastRowOfTheGridDoesNotStepBelowIt) {
  GivenFilled(100, "1");
  Tile(99, 3).SetTypeId(BallType::eChompyRightBottomClockwise);
  ChompyState& state = Chompers();
  ASSERT_FALSE(state.Step({99, 3}).has_value());
  state.OnEnter();
  EXPECT_EQ(Tile(99, 3).TypeId(), BallType::eChompyRightBottomClockwise);
  EXPECT_TRUE(BubbleAt(99, 3)->Called("Stand"));
  EXPECT_NE(state.GetNextState(), nullptr);
}

TEST_F(ChompyStateTest, EatingALinkCutsTheChainAndEatingTheLockReleasesItsRow) {
  Given({"1 2+eIronChains=1 3+eIronChains=2 4+eIronChains=3 5+eIronLock 6+eIronChains=2 1+eIronChains=3"});
  ChompyState& state = Chompers();
  // a middle link: the neighbours become the two new ends
  EXPECT_TRUE(state.Eat({0, 2}, Tile(0, 2).Clone()));
  EXPECT_EQ(Tile(0, 1).PropertyValue(Property::eIronChains), 3);
  EXPECT_EQ(Tile(0, 3).PropertyValue(Property::eIronChains), 1);
  EXPECT_TRUE(BubbleAt(0, 3)->Called("SetCover eIronChains 1"));
  // the lock: the chains of its row go, in the model and on screen
  EXPECT_TRUE(state.Eat({0, 4}, Tile(0, 4).Clone()));
  EXPECT_FALSE(Tile(0, 5).HasProperty(Property::eIronChains));
  EXPECT_TRUE(BubbleAt(0, 5)->Called("SetCover eIronChains 0"));
  // a hidden cloak is not eaten, a shown one is
  Tile(0, 0).SetProperty(Property::eCloak, 2);
  EXPECT_FALSE(state.Eat({0, 0}, Tile(0, 0).Clone()));
  Tile(0, 0).SetProperty(Property::eCloak, 1);
  EXPECT_TRUE(state.Eat({0, 0}, Tile(0, 0).Clone()));
}
