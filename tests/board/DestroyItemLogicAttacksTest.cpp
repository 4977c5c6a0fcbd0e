// DestroyItemLogic: fairies and dandelions, and the honeycombs and fairy bombs that launch fairies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/fakes/RunnerTest.h"

using namespace qb;
using namespace qb::testing;
using ::testing::Each;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using ::testing::Pointwise;

namespace {
constexpr float kMax = 100000;

// Removal frames until no record of the kind that launches attacks is left.
void UntilGone(RunnerBoard& board, Kind kind) {
  RemovalFrames(board, 20, [&] { return !Removals(board, kind).empty(); });
}

GameBoardActionDataSet::Ptr Attack(RunnerBoard& board, Kind kind, const IntCoord& from, Status status) {
  auto record = GameBoardActionDataSet::Create(kind, kMax, Cells{from});
  record->color = 1;
  record->relocatable = true;
  record->actionStatus = status;
  board.logic().actions.DestroyActions().push_back(record);
  return record;
}

void Step(RunnerBoard& board, const GameBoardActionDataSet::Ptr& record) { DestroyItemLogic::RunViewAction(board.context(), record); }

FakeCover* Attacker(RunnerBoard& board, const GameBoardActionDataSet& record) {
  return dynamic_cast<FakeCover*>(board.layer().TileNodeOf(record.nodes.at(0)));
}
}  // namespace

TEST(DestroyItemLogicAttacksTest, AHoneycombLaunchesOneFairyPerLiveNeighbourAThirdOfASecondApart) {
  // Given a honeycomb with three live neighbours, one of them popped meanwhile,
  RunnerBoard board({"1 43 2 3", " 4 5"});
  auto honeycomb = board.Bubble({0, 1});
  board.logic().DeleteBubbles(IntCoord(0, 1), BallDeleteType::eByCollision, 0, BallType::eNull, nullptr);
  ASSERT_EQ(Removals(board, Kind::kItemAlveolusDelete).size(), 1u);
  board.Tile({1, 1}).Reset();
  UntilGone(board, Kind::kItemAlveolusDelete);
  // then it died where it stood, and each live neighbour is the fixed target of one fairy.
  EXPECT_TRUE(honeycomb->died);
  Records fairies = Removals(board, Kind::kItemFairyAttack);
  ASSERT_EQ(fairies.size(), 3u);
  std::vector<float> delays;
  for (const auto& fairy : fairies) {
    delays.push_back(fairy->delay);
    EXPECT_EQ(fairy->ItemPos1, IntCoord(0, 1));
    EXPECT_FALSE(fairy->relocatable);
    EXPECT_FLOAT_EQ(fairy->addInt2, 0.3f);
    EXPECT_EQ(fairy->color, 1);
    EXPECT_EQ(fairy->attachment().locations.size(), 1u);
  }
  EXPECT_THAT(delays, Pointwise(FloatEq(), {0.0f, 1 / 3.0f, 2 / 3.0f}));
}

TEST(DestroyItemLogicAttacksTest, AFairyBombLaunchesThreeFairiesOffItsCentre) {
  RunnerBoard board({"1 71 1"});
  board.logic().DeleteBubbles(IntCoord(0, 1), BallDeleteType::eByCollision, 0, BallType::eNull, nullptr);
  UntilGone(board, Kind::kItemFairyBombDelete);
  Records fairies = Removals(board, Kind::kItemFairyAttack);
  ASSERT_EQ(fairies.size(), 3u);
  for (const auto& fairy : fairies) {
    EXPECT_TRUE(fairy->relocatable);
    EXPECT_THAT(fairy->attachment().locations, IsEmpty());
    ASSERT_EQ(fairy->attachment().positions.size(), 1u);
    EXPECT_NEAR(fairy->attachment().positions[0].Length(), 0.7f, 1e-5f);
  }
}

TEST(DestroyItemLogicAttacksTest, AFairyChoosesItsTargetAndFliesATenthOfASecondPerCellUpToHalfASecond) {
  struct Case {
    int targetColumn;
    float flight;
  } cases[] = {{2, 0.2f}, {7, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetColumn);
    RunnerBoard board({". . . . . . . . . . ."});
    board.Tile({0, c.targetColumn}).SetTypeId(BallType::eGreen);
    auto fairy = Attack(board, Kind::kItemFairyAttack, {0, 0}, Status::kStart);
    Step(board, fairy);
    ASSERT_EQ(fairy->attachment().locations.size(), 1u);
    EXPECT_EQ(fairy->attachment().locations[0], IntCoord(0, c.targetColumn));
    EXPECT_TRUE(board.Tile({0, c.targetColumn}).HasTag(Property::eFairy));
    EXPECT_FLOAT_EQ(fairy->addInt2, c.flight);
    FakeCover* cover = Attacker(board, *fairy);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->node->GetParent(), board.boardLayer);
    EXPECT_EQ(cover->node->GetLocalZOrder(), 1000);
    EXPECT_EQ(fairy->actionStatus, Status::kWaiting);
  }
}

TEST(DestroyItemLogicAttacksTest, AFairyWithNothingToAttackDiesAtOnce) {
  RunnerBoard board({"9 . . ."});
  auto fairy = Attack(board, Kind::kItemFairyAttack, {0, 2}, Status::kStart);
  Step(board, fairy);
  EXPECT_TRUE(Attacker(board, *fairy)->died);
  EXPECT_EQ(fairy->actionStatus, Status::kRunning5);
}

TEST(DestroyItemLogicAttacksTest, AFairyFliesRetargetsWhenItsTargetGoesAndStrikes) {
  // Given a fairy that has chosen the only ball in view,
  RunnerBoard board({". . . . . 3 . . . . ."});
  auto fairy = Attack(board, Kind::kItemFairyAttack, {0, 0}, Status::kStart);
  fairy->delay = -1;
  board.Frame();
  ASSERT_EQ(fairy->attachment().locations.back(), IntCoord(0, 5));
  FakeCover* cover = Attacker(board, *fairy);
  // when its appearance ends and it flies, and its target is popped by something else while
  // another ball comes into view,
  cover->lastArgument.CallBack(0);
  board.Frame();
  EXPECT_EQ(fairy->actionStatus, Status::kWaiting);
  board.Tile({0, 5}).Reset();
  board.Tile({0, 10}).SetTypeId(BallType::eYellw);
  board.FramesWhile([&] { return fairy->actionStatus == Status::kWaiting; });
  board.Frame();
  // then it gives up its reservation and flies on to a new target,
  EXPECT_FALSE(board.Tile({0, 5}).HasTag(Property::eFairy));
  EXPECT_EQ(fairy->attachment().locations.back(), IntCoord(0, 10));
  // which it strikes: the fairy dies and the ball goes with its group, the reservation with it.
  ASSERT_GT(board.Settle(), 0);
  EXPECT_TRUE(cover->died);
  EXPECT_FALSE(board.Tile({0, 10}).IsUsed());
  EXPECT_FALSE(board.Tile({0, 10}).HasTag(Property::eFairy));
  EXPECT_THAT(board.logic().actions.DestroyActions(), IsEmpty());
}

TEST(DestroyItemLogicAttacksTest, AFairysStrikeMatchesTheTargetsColourUnlessItCannotBeMatched) {
  struct Case {
    const char* name;
    const char* row;
    int left;  // balls of the row left standing
    BallDeleteType cause;
  } cases[] = {
      {"a purple mirror pops the purple group", "50 2 2 1", 1, BallDeleteType::eByMatching},
      {"a masked ball goes alone", "3+eMask 3 3", 2, BallDeleteType::eByBomb},
      {"a slimed ball goes alone", "3+eSlime 3 3", 2, BallDeleteType::eByBomb},
      {"a lock takes the hit and the ball stays", "3+eLock 1 1", 3, BallDeleteType::eByMatching},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerBoard board({c.row});
    board.Tile({0, 0}).SetTag(Property::eFairy);
    auto fairy = Attack(board, Kind::kItemFairyAttack, {3, 3}, Status::kRunning4);
    fairy->attachment().locations = {{0, 0}};
    Step(board, fairy);
    int used = 0;
    for (int col = 0; col < 4; ++col) used += board.Tile({0, col}).IsUsed() ? 1 : 0;
    EXPECT_EQ(used, c.left);
    EXPECT_FALSE(board.Tile({0, 0}).HasTag(Property::eFairy));
    for (const auto& pop : Removals(board, Kind::kItemColorDelete)) EXPECT_EQ(pop->deleteByType, c.cause);
    EXPECT_EQ(fairy->actionStatus, Status::kRunning5);
  }
}

TEST(DestroyItemLogicAttacksTest, ADandelionBlastsItsTargetAndTheRingAroundAllAtOnce) {
  // Given a dandelion that has struck the centre of a full patch,
  RunnerBoard board({"1 1 1", " 1 2 1", "1 1 1"});
  board.Tile({1, 1}).SetTag(Property::eDandelion);
  auto dandelion = Attack(board, Kind::kItemDandelionAttack, {3, 3}, Status::kRunning4);
  dandelion->attachment().locations = {{1, 1}};
  Step(board, dandelion);
  // then the target and its six neighbours go by a bomb, none of them later than the others.
  Records pops = Removals(board, Kind::kItemColorDelete);
  ASSERT_EQ(pops.size(), 7u);
  for (const auto& pop : pops) {
    EXPECT_EQ(pop->deleteByType, BallDeleteType::eByBomb);
    EXPECT_FLOAT_EQ(pop->delay, 0);
  }
  EXPECT_FALSE(board.Tile({1, 1}).HasTag(Property::eDandelion));
}

TEST(DestroyItemLogicAttacksTest, ADandelionWithNoTargetIsNeverCreated) {
  RunnerBoard board({"7 7 7"});
  auto dandelion = Attack(board, Kind::kItemDandelionAttack, {0, 1}, Status::kRunning);
  Step(board, dandelion);
  EXPECT_EQ(dandelion->actionStatus, Status::kFinish);
  EXPECT_THAT(dandelion->nodes, IsEmpty());
}
