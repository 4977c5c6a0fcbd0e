#include "board/stable/WaterSpreadState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"

using namespace qb;
using qb::testing::ChainTest;
using WaterSpreadStateTest = ChainTest;

namespace {
int WetCells(const LevelModel& board) {
  int count = 0;
  for (int r = 0; r < board.RowCount(); ++r) {
    for (int c = 0; c < board.ColumnCount(r); ++c) count += board.Tile(r, c).HasProperty(Property::eWater) ? 1 : 0;
  }
  return count;
}
}  // namespace

TEST_F(WaterSpreadStateTest, EachWaterGroupFloodsOneDryColourNeighbourAndCoveredOnesStayDry) {
  // given a group of two touching water cells with one dry neighbour, and a lone water cell
  // whose neighbours are a dry bubble and an iced one
  Given({"1+eWater 1+eWater 2 3 4 5 6 1+eWater 2+eIce"});
  WaterSpreadState state(*machine);
  std::vector<WaterSpreadState::Group> groups = state.FindGroup();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].waters, (HashSet<IntCoord>{{0, 0}, {0, 1}}));
  EXPECT_EQ(groups[1].arrounds, (std::vector<IntCoord>{{0, 6}}));
  state.OnEnter();
  // then one cell per group is wet, in the model and on screen
  EXPECT_EQ(WetCells(*board), 5);
  EXPECT_TRUE(Tile(0, 2).HasProperty(Property::eWater));
  EXPECT_TRUE(Tile(0, 6).HasProperty(Property::eWater));
  EXPECT_FALSE(Tile(0, 8).HasProperty(Property::eWater));
  EXPECT_TRUE(BubbleAt(0, 2)->Called("AddCover eWater 1"));
  EXPECT_TRUE(BubbleAt(0, 2)->Cover(Property::eWater)->Called("Show"));
}

TEST_F(WaterSpreadStateTest, AGroupWithSeveralCandidatesWetsExactlyOne) {
  Given({"1 1+eWater 1", " 1 1"});
  WaterSpreadState(*machine).OnEnter();
  EXPECT_EQ(WetCells(*board), 2);
}

TEST_F(WaterSpreadStateTest, NoWaterSpreadsAfterAShotThatRemovedABubble) {
  Given({"1 1+eWater 1", " 1 1", "1+eWater 2"});
  context->shootingDataInLoop.hasDeleteBubble = true;
  WaterSpreadState(*machine).OnEnter();
  EXPECT_EQ(WetCells(*board), 2);
}

TEST_F(WaterSpreadStateTest, NeighboursAboveTheTopVisibleRowAreNeverWetted) {
  // given water in the top visible row (7) whose other neighbours are iced
  GivenFilled(20, "1");
  Tile(7, 0).SetProperty(Property::eWater, 1);
  for (IntCoord cell : {IntCoord{7, 1}, IntCoord{8, 0}, IntCoord{8, 1}}) Tile(cell.row, cell.col).SetProperty(Property::eIce, 1);
  WaterSpreadState(*machine).OnEnter();
  EXPECT_EQ(WetCells(*board), 1);
}
