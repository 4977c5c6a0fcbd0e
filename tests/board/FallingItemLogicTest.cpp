// FallingItemLogic: detached groups found over the whole board, their drops and the falling list.
#include "board/runners/FallingItemLogic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/fakes/BoardText.h"
#include "board/fakes/RunnerTest.h"

using namespace qb;
using namespace qb::testing;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using ::testing::Pointwise;

namespace {
// The cells of the falling list's records of a kind, in list order.
Cells Leaving(RunnerBoard& board, Kind kind = Kind::kItemFalling) {
  Cells cells;
  for (const auto& record : board.logic().actions.FallingActions()) {
    if (record->actionType == kind) cells.push_back(record->ItemPos1);
  }
  return cells;
}

std::vector<float> FallDelays(RunnerBoard& board) {
  std::vector<float> delays;
  for (const auto& record : board.logic().actions.FallingActions()) delays.push_back(record->delay);
  return delays;
}

// A colour ball popped by a match: its model is empty and its cell is in dyings until its
// record's first view step.
void Pop(RunnerBoard& board, const IntCoord& cell) {
  std::vector<IntCoord> cells{cell};
  board.logic().DeleteBubbles(cells, BallDeleteType::eByMatching);
}
}  // namespace

TEST(FallingItemLogicTest, OnlyGroupsWithoutHoldFallAcrossTheWholeBoard) {
  // Given a board with a group hanging from the ceiling, a loose pair, a loose cloud with two
  // colour balls, a loose pair of clouds and a ball hanging from a cloud that hangs from row 0,
  RunnerBoard board({
      "1 . . . . . 13 . . . .",
      " 1 . . . . . 2 . . .",
      "1 . 3 3 . . . . . . .",
      " . . . . . . . . . .",
      "4 13 4 . . . 13 13 . . .",
  });
  // when one detection pass runs,
  bool found = FallingItemLogic::Update(board.context());
  // then the loose pair and the two clouds fall, each found from its lowest row up; the cloud
  // holding colour balls and everything reaching row 0 stay.
  EXPECT_TRUE(found);
  EXPECT_THAT(Leaving(board), ElementsAre(IntCoord(4, 6), IntCoord(4, 7), IntCoord(2, 2), IntCoord(2, 3)));
  for (IntCoord stays : {IntCoord(0, 0), IntCoord(1, 0), IntCoord(2, 0), IntCoord(0, 6), IntCoord(1, 6), IntCoord(4, 0),
                         IntCoord(4, 1), IntCoord(4, 2)}) {
    EXPECT_TRUE(board.Tile(stays).IsUsed()) << stays.row << "," << stays.col;
  }
  EXPECT_FALSE(board.Tile({2, 2}).IsUsed());
  EXPECT_EQ(board.context().shootingDataInLoop.dropCount, 4);
  // and a second pass finds nothing more.
  EXPECT_FALSE(FallingItemLogic::Update(board.context()));
}

TEST(FallingItemLogicTest, AGroupFallsOnlyOnceItsLastLinkHasStartedToPop) {
  // Given a chain hanging from the ceiling by (0,0), whose link is popped by a match,
  RunnerBoard board({"1 . .", " 2", "3 3"});
  Pop(board, {0, 0});
  // then while the pop has not run its first view step the chain stays up,
  EXPECT_FALSE(FallingItemLogic::Update(board.context()));
  bool canFalling = true;
  qb::DestroyItemLogic::Update(board.context(), canFalling, 1 / 60.0f);  // the delay counts down
  EXPECT_FALSE(canFalling);
  EXPECT_FALSE(FallingItemLogic::Update(board.context()));
  // and once the pop's first view step has taken its cell out of dyings, the chain falls.
  qb::DestroyItemLogic::Update(board.context(), canFalling, 1 / 60.0f);
  EXPECT_TRUE(FallingItemLogic::Update(board.context()));
  EXPECT_THAT(Leaving(board), ElementsAre(IntCoord(2, 0), IntCoord(1, 0), IntCoord(2, 1)));
}

TEST(FallingItemLogicTest, DropsAreStaggeredByPairsOfRowsFromTheLowestUp) {
  // Given a loose column of seven balls whose lowest row is 30,
  auto model = BoardText::Filled(31, ".");
  for (int r = 24; r <= 30; ++r) {
    model->Tile(r, 0).SetTypeId(BallType::eRed);
  }
  RunnerBoard board(std::move(model));
  board.context().mapRows = 31;
  FallingItemLogic::Update(board.context());
  // then rows 30 and 29 fall at once, 28 and 27 0.01 s later, and so on upward.
  EXPECT_THAT(Leaving(board), ElementsAre(IntCoord(30, 0), IntCoord(29, 0), IntCoord(28, 0), IntCoord(27, 0), IntCoord(26, 0),
                                          IntCoord(25, 0), IntCoord(24, 0)));
  EXPECT_THAT(FallDelays(board), Pointwise(FloatEq(), {0.0f, 0.0f, 0.01f, 0.01f, 0.02f, 0.02f, 0.03f}));
}

TEST(FallingItemLogicTest, TheScanStartsAtTheLastRowWhenTheBottomLineLiesPastIt) {
  // Given a loose ball on the grid's last row and the bottom line one past it,
  auto model = BoardText::Filled(1, ".");
  model->Tile(99, 0).SetTypeId(BallType::eRed);
  RunnerBoard board(std::move(model));
  board.context().mapRows = 100;
  // then the pass reads no row below the grid and the ball falls.
  EXPECT_TRUE(FallingItemLogic::Update(board.context()));
  EXPECT_THAT(Leaving(board), ElementsAre(IntCoord(99, 0)));
}

TEST(FallingItemLogicTest, FallsKeepTheirStatisticsAndSwitchOffLasers) {
  // Given a loose colour ball with a second colour and a loose laser ball,
  RunnerBoard board({". . .", " 3+eColor=5 6+eLaser"});
  FallingItemLogic::Update(board.context());
  // then the second colour is a separate fall entry, and the laser is switched off.
  const auto& falls = board.logic().statistics.falls;
  ASSERT_EQ(falls.size(), 3u);
  EXPECT_EQ(falls[0].type, BallType::eLightBlue);
  EXPECT_EQ(falls[0].cover, Property::eBall);
  EXPECT_EQ(falls[1].type, BallType::eGreen);
  EXPECT_EQ(falls[1].cover, Property::eColor);
  EXPECT_EQ(falls[1].location, IntCoord(1, 0));
  EXPECT_EQ(falls[2].type, BallType::eRed);
  EXPECT_EQ(board.layer().CountCalls("NegativeLaser 1 1 6"), 1);
  // and the falling nodes no longer answer to their cells.
  for (const auto& record : board.logic().actions.FallingActions()) {
    ASSERT_EQ(record->nodes.size(), 1u);
    EXPECT_EQ(record->nodes[0]->GetTag(), -1);
  }
}

TEST(FallingItemLogicTest, OnlyALoneCobwebCoreStartsAGroupAndArmsKeepTheirGroupsUp) {
  // Given a loose cobweb core, and a loose pair of which one ball carries a cobweb arm,
  RunnerBoard board({". . . . .", " . . . .", "1+eCobweb . . 3 3+eCobweb=2"});
  FallingItemLogic::Update(board.context());
  // then the core falls and the group with the arm is left alone in this pass.
  EXPECT_THAT(Leaving(board), ElementsAre(IntCoord(2, 0)));
  EXPECT_TRUE(board.Tile({2, 3}).IsUsed());
  EXPECT_TRUE(board.Tile({2, 4}).IsUsed());
}

TEST(FallingItemLogicTest, ALooseBigCoinPaysOutInsteadOfFalling) {
  // Given a loose big gold coin (its marker at (1,1) puts the centre at (2,2)),
  RunnerBoard board({". . . .", " . eBigGoldCoinLeftTop .", ". . . .", " . . ."});
  ASSERT_TRUE(board.Tile({2, 2}).IsBall(BallType::eBigGoldCoinCenter));
  FallingItemLogic::Update(board.context());
  // then the coin is removed through the rules and nothing falls.
  EXPECT_THAT(Leaving(board), IsEmpty());
  EXPECT_FALSE(board.Tile({2, 2}).IsUsed());
  EXPECT_EQ(board.logic().actions.DestroyActions().size(), 1u);
  EXPECT_EQ(board.logic().actions.DestroyActions()[0]->actionType, Kind::kItemDelete);
}

TEST(FallingItemLogicTest, RecordsPlayForThreeFramesAfterTheLastDetection) {
  // Given a loose ball and a loose tornado,
  RunnerBoard board({". .", " 1 109"});
  qb::testing::FakeBubble* tornado = board.Bubble({1, 1});
  ASSERT_TRUE(FallingItemLogic::Update(board.context()));
  int32_t flying = 0;
  std::vector<bool> reported;
  for (int frame = 0; frame < 5; ++frame) reported.push_back(FallingItemLogic::Run(board.context(), flying, 1 / 60.0f));
  // then the list reports records in the detection frame and two more, and none from the fourth,
  EXPECT_THAT(reported, ElementsAre(true, true, true, true, false));
  EXPECT_THAT(board.logic().actions.FallingActions(), IsEmpty());
  // the ball plays its drop with the collect flag, and the tornado dies where it was.
  EXPECT_EQ(board.layer().CountCalls("PlayDroppingAction 1 0 true 0"), 1);
  EXPECT_TRUE(tornado->died);
  EXPECT_EQ(board.layer().CountCalls("PlayDroppingAction"), 1);
}

TEST(FallingItemLogicTest, APassRunsTheListAsItBeganAndLetsGoOfWhatLeftIt) {
  // Given a loose ball whose record has had its first pass,
  RunnerBoard board({". .", " 1 ."});
  ASSERT_TRUE(FallingItemLogic::Update(board.context()));
  GameBoardActionArray::List& list = board.logic().actions.FallingActions();
  ASSERT_EQ(list.size(), 1u);
  std::weak_ptr<GameBoardActionDataSet> dropped = list[0];
  int32_t flying = 0;
  auto pass = [&] { return FallingItemLogic::Run(board.context(), flying, 1 / 60.0f); };
  pass();
  // when a record is queued between passes, the next pass starts it beside the first;
  auto queued = GameBoardActionDataSet::Create(Kind::kItemFalling, 0, IntCoord(5, 5));
  list.push_back(queued);
  pass();
  EXPECT_EQ(queued->actionStatus, Status::kRunning1);
  EXPECT_EQ(dropped.lock()->actionStatus, Status::kWaiting);
  // a list replaced between passes is run as it stands, and the records it no longer holds are
  // let go by the pass;
  std::weak_ptr<GameBoardActionDataSet> replaced = queued;
  queued.reset();
  auto fresh = GameBoardActionDataSet::Create(Kind::kItemFalling, 0, IntCoord(6, 6));
  list = {fresh};
  EXPECT_TRUE(pass());
  EXPECT_EQ(fresh->actionStatus, Status::kRunning1);
  EXPECT_TRUE(dropped.expired());
  EXPECT_TRUE(replaced.expired());
  // and a record is let go by the pass that takes it off the list.
  std::weak_ptr<GameBoardActionDataSet> last = fresh;
  fresh.reset();
  while (!list.empty()) pass();
  EXPECT_TRUE(last.expired());
  EXPECT_FALSE(pass());
}
