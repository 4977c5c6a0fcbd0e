/*
 * Checks how entering the archery state turns archers on a fixture board: the tile's type must
 * change, and the bubble must be told to spin to that same type. Archers that do not spin, are
 * cloaked or carry the UFO tag must stay as they are.
 */
#include "board/stable/ArcheryState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"

using namespace qb;
using qb::testing::ChainTest;
using ArcheryStateTest = ChainTest;

TEST_F(ArcheryStateTest, SpinningArchersTurnOneDirectionAndTheOthersStay) {
  struct Case {
    BallType before, after;
  };
  // Left and right are neighbours in the turning cycle: clockwise goes from right to left,
  // anticlockwise from left to right.
  const Case cases[] = {
      {BallType::eArcheryLeftClockwise, BallType::eArcheryLeftTopClockwise},
      {BallType::eArcheryRightClockwise, BallType::eArcheryLeftClockwise},  // pointing right, next left
      {BallType::eArcheryLeftAnticlockwise, BallType::eArcheryRightAnticlockwise},
      {BallType::eArcheryRightTopAnticlockwise, BallType::eArcheryLeftTopAnticlockwise},
      {BallType::eArcheryLeftNonspinning, BallType::eArcheryLeftNonspinning},
      {BallType::eArcheryRightNonspinning, BallType::eArcheryRightNonspinning},
  };
  Given({"1 1 1 1 1 1"});
  for (int c = 0; c < 6; ++c) Tile(0, c).SetTypeId(cases[c].before);
  ArcheryState(*machine).OnEnter();
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(Tile(0, c).TypeId(), cases[c].after) << c;
    // An unchanged type also means no Spin call, so a still archer plays no turn.
    bool turned = cases[c].before != cases[c].after;
    EXPECT_EQ(BubbleAt(0, c)->Called("Spin"), turned) << c;
    if (turned) {
      EXPECT_EQ(BubbleAt(0, c)->lastArgument.ballType, cases[c].after) << c;
    }
  }
}

TEST_F(ArcheryStateTest, AnArcherTouchedByAUfoThisTurnKeepsItsDirection) {
  // The second archer has no tag; its cloak alone must hold it.
  Given({"eArcheryLeftClockwise eArcheryLeftClockwise+eCloak=2"});
  Tile(0, 0).SetTag(Property::eUFO);
  ArcheryState(*machine).OnEnter();
  EXPECT_EQ(Tile(0, 0).TypeId(), BallType::eArcheryLeftClockwise);
  EXPECT_EQ(Tile(0, 1).TypeId(), BallType::eArcheryLeftClockwise);
}
