// DestroyItemLogic: the removal runner's frame, and a whole shot played through both runners.
#include "board/runners/DestroyItemLogic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "board/fakes/RunnerTest.h"
#include "board/rules/BubbleScore.h"

using namespace qb;
using namespace qb::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
GameBoardActionDataSet::Ptr Queue(RunnerBoard& board, Kind kind, float duration = 0, const IntCoord& cell = {0, 0}) {
  auto record = GameBoardActionDataSet::Create(kind, duration, Cells{cell});
  board.logic().actions.DestroyActions().push_back(record);
  return record;
}

// One removal frame on its own, with canFalling set first as the settle step sets it.
bool RemovalFrame(RunnerBoard& board, bool& canFalling) {
  canFalling = true;
  return DestroyItemLogic::Update(board.context(), canFalling, kFrame);
}

}  // namespace

TEST(DestroyItemLogicTest, AnEmptyListReportsNothingAndLeavesCanFallingAlone) {
  RunnerBoard board({"1"});
  for (bool before : {true, false}) {
    bool canFalling = before;
    EXPECT_FALSE(DestroyItemLogic::Update(board.context(), canFalling, kFrame));
    EXPECT_EQ(canFalling, before);
  }
}

TEST(DestroyItemLogicTest, ARecordOfNoViewStepIsErasedInItsFourthFrame) {
  for (Kind kind : {Kind::kRainBowCardAdd, Kind::kDiceFragAdd, Kind::kBadgesAdd}) {
    SCOPED_TRACE(static_cast<int>(kind));
    RunnerBoard board({"1"});
    auto record = Queue(board, kind);
    std::vector<Status> statuses;
    std::vector<bool> reported;
    bool canFalling = true;
    for (int frame = 0; frame < 6; ++frame) {
      reported.push_back(RemovalFrame(board, canFalling));
      statuses.push_back(record->actionStatus);
    }
    // A delay of 0 waits one frame; then kStart is promoted, the duration of 0 runs out, and
    // kFinish is erased in the fourth frame of the cycle. Falling is never held.
    EXPECT_THAT(reported, ElementsAre(true, true, true, true, true, false));
    EXPECT_THAT(statuses, ElementsAre(Status::kStart, Status::kRunning, Status::kRunning, Status::kFinish, Status::kFinish,
                                      Status::kFinish));
    EXPECT_TRUE(canFalling);
    EXPECT_THAT(board.logic().actions.DestroyActions(), IsEmpty());
  }
}

TEST(DestroyItemLogicTest, PopsBombsRainbowsAndDyeCannonsHoldFallingWhateverTheirDelay) {
  struct Case {
    Kind kind;
    BallType ballType;
    bool holds;
  } cases[] = {
      {Kind::kItemColorDelete, BallType::eNull, true},        {Kind::KItemBombDelete, BallType::eNull, true},
      {Kind::kItemRainbowDelete, BallType::eNull, true},      {Kind::kItemPropRainbowDelete, BallType::eNull, true},
      {Kind::kBadgesAdd, BallType::eDyeCannonRedLeft, true},  {Kind::kItemDyeCannonDelete, BallType::eNull, false},
      {Kind::kItemDelete, BallType::eNull, false},            {Kind::kItemLockBreak, BallType::eNull, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    auto record = GameBoardActionDataSet::Create(c.kind, 0);
    record->ballType = c.ballType;
    record->delay = 0.5f;
    EXPECT_EQ(DestroyItemLogic::HoldsFalling(*record), c.holds);
  }
  // A colour pop half a second away holds falling in every frame until it is erased.
  RunnerBoard board({"1 1"});
  Cells cells{{0, 1}};
  board.logic().DeleteBubbles(cells, BallDeleteType::eByMatching, qb::GamePlayLogic::DeleteArgumentExt(false, 0.5f, false));
  bool canFalling = true;
  int frames = 0;
  int held = 0;
  while (RemovalFrame(board, canFalling)) {
    ++frames;
    held += canFalling ? 0 : 1;
  }
  EXPECT_GE(frames, 30 + 4);
  EXPECT_EQ(held, frames);
}

TEST(DestroyItemLogicTest, ARecordFinishedInItsFirstStepIsErasedInThatFrame) {
  // Given an add-step record whose cell has no bubble (nothing would ever end it),
  RunnerBoard board({"1"});
  auto record = Queue(board, Kind::kItemAddStepDelete, 100000, {3, 3});
  record->delay = -1;
  bool canFalling = true;
  // then its first step ends it at once: the frame still reports it, the next one nothing.
  EXPECT_TRUE(RemovalFrame(board, canFalling));
  EXPECT_THAT(board.logic().actions.DestroyActions(), IsEmpty());
  EXPECT_FALSE(RemovalFrame(board, canFalling));
  EXPECT_EQ(board.context().addStepBubbleFly.count, 0);
  EXPECT_EQ(board.context().addStepBubbleFly.step, 0);
}

TEST(DestroyItemLogicTest, RecordsQueuedByAStepAreFirstSteppedTwoFramesLater) {
  // Given an iron lock with three chained balls, hit,
  RunnerBoard board({"1+eIronChains 2+eIronChains=2 3+eIronLock 4+eIronChains=3"});
  FakeBubble* left = board.Bubble({0, 0});
  board.logic().DeleteBubbles(IntCoord(0, 2), BallDeleteType::eByCollision, 0, BallType::eNull, nullptr);
  ASSERT_EQ(board.logic().actions.DestroyActions().size(), 1u);
  bool canFalling = true;
  // when the lock's record reaches its closing step (its delay frame, kStart, kRunning, kFinish),
  for (int frame = 0; frame < 5; ++frame) RemovalFrame(board, canFalling);
  // then it has queued one chain record per released cell,
  ASSERT_EQ(board.logic().actions.DestroyActions().size(), 3u);
  for (const auto& chain : board.logic().actions.DestroyActions()) EXPECT_EQ(chain->actionType, Kind::kItemIronChainsBreak);
  // which counts its delay in the next frame and drops the chain cover in the one after.
  RemovalFrame(board, canFalling);
  EXPECT_FALSE(left->Called("SetCover eIronChains 0"));
  RemovalFrame(board, canFalling);
  EXPECT_TRUE(left->Called("SetCover eIronChains 0"));
}

TEST(DestroyItemLogicTest, AWholeShotPlaysFrameByFrameUntilTheBoardIsStable) {
  // Given a ceiling pair holding two 3s, which hold three 2s, which hold a 5 and a fly,
  RunnerBoard board({
      "1 1 . . . . .",
      " 3 3 . . . .",
      "2 2 2 . . . .",
      " 5 5+eFly . . .",
  });
  board.context().combo = 2;
  // when a 3 lands next to the 3s and the board settles,
  ASSERT_TRUE(board.play->Land({1, 2}, BallType::eLightBlue));
  int frames = board.Settle();
  ASSERT_GT(frames, 0);
  // then the three 3s popped with the next combo, the 2s and the 5 fell, the fly flew to a cell
  // held by the ceiling and lost its fly cover,
  IntCoord landing = IntCoord::NPOS;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 11; ++c) {
      if (r == 0 && c < 2) continue;
      if (board.Tile(r, c).IsUsed()) {
        EXPECT_EQ(landing, IntCoord::NPOS) << "a second ball at " << r << "," << c;
        landing = {r, c};
      }
    }
  }
  ASSERT_NE(landing, IntCoord::NPOS);
  EXPECT_TRUE(board.Tile(landing).IsBall(BallType::eGreen));
  EXPECT_FALSE(board.Tile(landing).HasProperty(Property::eFly));
  EXPECT_TRUE(board.Tile({0, 0}).IsUsed());
  EXPECT_TRUE(board.Tile({0, 1}).IsUsed());
  EXPECT_EQ(board.Bubble(landing)->cell, landing);
  for (FakeBubble* bubble : board.layer().Bubbles()) {
    if (bubble->died) {
      EXPECT_EQ(bubble->lastArgument.combo, 3);
    }
  }
  // the shot paid three breaks and four drops,
  EXPECT_EQ(board.layer().score, 3 * BubbleScore::BreakBall + 4 * BubbleScore::DropBall);
  EXPECT_EQ(board.context().shootingDataInLoop.dropCount, 4);
  EXPECT_EQ(board.logic().statistics.falls.size(), 4u);
  // and every record has ended, nothing is left dying or in flight.
  for (const auto& list : board.logic().actions.actionArray) EXPECT_THAT(list, IsEmpty());
  EXPECT_TRUE(board.logic().dyings.empty());
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 11; ++c) EXPECT_FALSE(board.Tile(r, c).isDropping);
  }
  EXPECT_TRUE(board.Frame());
}
