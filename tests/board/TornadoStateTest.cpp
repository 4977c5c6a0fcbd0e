#include "board/stable/TornadoState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"
#include "board/model/PropertyUtil.h"

using namespace qb;
using qb::testing::ChainTest;
using TornadoStateTest = ChainTest;

namespace {
std::vector<IntCoord> Wrapped(const LevelModel& board) {
  std::vector<IntCoord> cells;
  for (int r = 0; r < board.RowCount(); ++r) {
    for (int c = 0; c < board.ColumnCount(r); ++c) {
      if (board.Tile(r, c).HasProperty(Property::eWool)) cells.emplace_back(r, c);
    }
  }
  return cells;
}
}  // namespace

TEST_F(TornadoStateTest, ATornadoWrapsThreeBubblesColourBubblesFirstAndWaitsForTheWool) {
  // given one tornado, one colour bubble and four others
  Given({"eTornado 1 eRock eRock eGrey eGrey"});
  TornadoState& state = ChainState<TornadoState>();
  state.OnEnter();
  // then the colour bubble and two others are wrapped, in the model and on screen
  std::vector<IntCoord> wrapped = Wrapped(*board);
  ASSERT_EQ(wrapped.size(), 3u);
  EXPECT_EQ(wrapped[0], IntCoord(0, 1));
  EXPECT_TRUE(BubbleAt(0, 0)->Called("Show"));
  EXPECT_EQ(state.Counter(), 3);
  // and the chain goes on when the three wool covers have appeared
  for (const IntCoord& cell : wrapped) {
    auto* wool = BubbleAt(cell.row, cell.col)->Cover(Property::eWool);
    ASSERT_NE(wool, nullptr);
    EXPECT_TRUE(wool->Called("Active"));
    wool->lastArgument.CallBack(0);
    wool->lastArgument.CallBack(0);  // a second report ends nothing more
  }
  EXPECT_EQ(state.Counter(), 0);
  EXPECT_NE(state.GetNextState(), nullptr);
  EXPECT_EQ(turn->CountCalls("SetNeedCheckFalling"), 1);
}

TEST_F(TornadoStateTest, ThreeColourBubblesOfFiveAreWrappedAndASecondTornadoWrapsTheRest) {
  Given({"eTornado 1 2 3 4 5"});
  ChainState<TornadoState>().OnEnter();
  std::vector<IntCoord> wrapped = Wrapped(*board);
  EXPECT_EQ(wrapped.size(), 3u);

  // two tornadoes and four targets: three and one; with three targets the second stays still
  Given({"eTornado 1 2 eTornado 3 4"});
  ChainState<TornadoState>().OnEnter();
  EXPECT_EQ(Wrapped(*board).size(), 4u);
  EXPECT_TRUE(BubbleAt(0, 3)->Called("Show"));
  Given({"eTornado 1 2 eTornado 3"});
  ChainState<TornadoState>().OnEnter();
  EXPECT_EQ(Wrapped(*board).size(), 3u);
  EXPECT_FALSE(BubbleAt(0, 3)->Called("Show"));
}

TEST_F(TornadoStateTest, CoveredBubblesAndTornadoesAreNeverWrapped) {
  Given({"eTornado 1+eWool 1+eBat 1+eFlip 1+eCloak 2+eFlip=2 eTornado"});
  TornadoState& state = ChainState<TornadoState>();
  state.OnEnter();
  EXPECT_EQ(Wrapped(*board), (std::vector<IntCoord>{{0, 1}}));  // only the wool it had
  EXPECT_NE(state.GetNextState(), nullptr);
}
