#include "board/stable/GearState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"
#include "board/rules/BoardQueries.h"
#include "scene/CCNode.h"

using namespace qb;
using qb::testing::ChainTest;
using qb::testing::FakeBubble;
using GearStateTest = ChainTest;

namespace {
std::vector<BallType> Types(const LevelModel& board, const std::vector<IntCoord>& cells) {
  std::vector<BallType> types;
  for (const IntCoord& c : cells) types.push_back(board.Tile(c).TypeId());
  return types;
}
}  // namespace

TEST_F(GearStateTest, AGearMovesTheBubblesOfItsRingOnePlaceInModelAndOnScreen) {
  // given a clockwise gear at (2,2) with colours 1 to 6 around it in ring order
  Given({"1 1 1 1", " 1 2 3 1", "1 1 eGear11 4 1", " 1 6 5 1"});
  std::vector<IntCoord> ring = IntCoord(2, 2).Circles(1);
  FakeBubble* first = BubbleAt(2, 1);
  GearState& state = ChainState<GearState>();
  state.OnEnter();
  // then the model turned at once: the bubble of each ring cell went to the next one
  EXPECT_EQ(Types(*board, ring), (std::vector<BallType>{BallType::eRed, BallType::eDarkBlue, BallType::ePurple,
                                                        BallType::eLightBlue, BallType::eYellw, BallType::eGreen}));
  EXPECT_TRUE(BubbleAt(2, 2)->Called("Spin"));
  EXPECT_EQ(state.Counter(), 6);
  EXPECT_EQ(state.GetNextState(), nullptr);
  // when the turn has played, every view stands on its new cell
  Frame(10);
  EXPECT_EQ(first->cell, IntCoord(1, 1));
  EXPECT_EQ(first->tag, BoardQueries::GetTagForLocation({1, 1}));
  engine::Vec2 at = first->node->GetPosition();
  engine::Vec2 expected = layer->ConvertToLocalPosition(IntCoord(1, 1));
  EXPECT_NEAR(at.x, expected.x, 1e-4);
  EXPECT_NEAR(at.y, expected.y, 1e-4);
  EXPECT_EQ(BubbleAt(1, 1), first);
  EXPECT_EQ(state.Counter(), 0);
  EXPECT_TRUE(context->needCheckFalling);
  EXPECT_EQ(layer->CountCalls("ActiveLaserRing"), 6);
}

TEST_F(GearStateTest, ARadiusTwoGearTurnsItsOuterRingTwoPlacesAndItsInnerRingOne) {
  GivenFilled(6, "1");
  const IntCoord gear{3, 4};
  Tile(3, 4).SetTypeId(BallType::eGear22);
  std::vector<IntCoord> outer = gear.Circles(2);
  std::vector<IntCoord> inner = gear.Circles(1);
  Tile(outer[0].row, outer[0].col).SetTypeId(BallType::eRed);
  Tile(inner[0].row, inner[0].col).SetTypeId(BallType::eGreen);
  ChainState<GearState>().OnEnter();
  // anticlockwise: back two places outside, one inside
  EXPECT_EQ(board->Tile(outer[outer.size() - 2]).TypeId(), BallType::eRed);
  EXPECT_EQ(board->Tile(inner.back()).TypeId(), BallType::eGreen);
  EXPECT_EQ(board->Tile(outer[0]).TypeId(), BallType::eDarkBlue);
}

TEST_F(GearStateTest, ARingCutByTheEdgeWrapsOverItsCellsAndEmptyPlacesTurnToo) {
  // given a gear at the left edge: its ring is (1,0), (2,1), (3,0); (2,1) is empty
  Given({"1 1", " 2 1", "eGear11 .", " 3 1"});
  ChainState<GearState>().OnEnter();
  EXPECT_EQ(Types(*board, {{1, 0}, {2, 1}, {3, 0}}), (std::vector<BallType>{BallType::eLightBlue, BallType::ePurple, BallType::eNull}));
}

TEST_F(GearStateTest, OnlyGearsThatReachTheViewTurnAndNeverInTheTopRow) {
  // given 20 rows (top visible row 7)
  GivenFilled(20, "1");
  Tile(5, 2).SetTypeId(BallType::eGear21);  // two rows above, radius 2: turns
  Tile(5, 8).SetTypeId(BallType::eGear11);  // two rows above, radius 1: stays
  Tile(6, 10).SetTypeId(BallType::eGear12);  // one row above, radius 1: turns
  ChainState<GearState>().OnEnter();
  EXPECT_TRUE(BubbleAt(5, 2)->Called("Spin"));
  EXPECT_FALSE(BubbleAt(5, 8)->Called("Spin"));
  EXPECT_TRUE(BubbleAt(6, 10)->Called("Spin"));

  Given({"eGear11 1 1", " 1 1"});
  GearState& state = ChainState<GearState>();
  state.OnEnter();
  EXPECT_FALSE(BubbleAt(0, 0)->Called("Spin"));
  EXPECT_NE(state.GetNextState(), nullptr);  // nothing to wait for
}

TEST_F(GearStateTest, OverlappingGearsTurnOneAfterAnotherUpperFirstAndLoneGearsAfterThem) {
  // given gears at (4,4) and (2,4) whose rings share cells, and a lone gear at (4,9)
  GivenFilled(7, "1");
  for (IntCoord g : {IntCoord{4, 4}, IntCoord{2, 4}, IntCoord{4, 9}}) Tile(g.row, g.col).SetTypeId(BallType::eGear11);
  GearState& state = ChainState<GearState>();
  state.OnEnter();
  auto turned = [&] {
    return std::vector<bool>{BubbleAt(2, 4)->Called("Spin"), BubbleAt(4, 4)->Called("Spin"), BubbleAt(4, 9)->Called("Spin")};
  };
  EXPECT_EQ(turned(), (std::vector<bool>{true, false, false}));
  Frame(8);
  EXPECT_EQ(turned(), (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(context->needCheckFalling);
  Frame(8);
  EXPECT_EQ(turned(), (std::vector<bool>{true, true, true}));
  Frame(8);
  EXPECT_TRUE(context->needCheckFalling);
  EXPECT_NE(state.GetNextState(), nullptr);
}
