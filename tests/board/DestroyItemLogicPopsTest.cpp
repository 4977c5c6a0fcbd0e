// DestroyItemLogic: the view steps of pops, cover breaks and pickups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/fakes/BoardText.h"
#include "board/fakes/RunnerTest.h"

using namespace qb;
using namespace qb::testing;
using ::testing::IsEmpty;

namespace {
// A record at the cell holding the cell's bubble node, as the rules queue it, not yet in a list.
GameBoardActionDataSet::Ptr RecordAt(RunnerBoard& board, Kind kind, const IntCoord& cell, float duration = 0) {
  // An empty cell still gives a record, only with no nodes in it; the fire case further down
  // relies on that for {0, 1}.
  auto record = GameBoardActionDataSet::Create(kind, duration, Cells{cell});
  if (FakeBubble* bubble = board.Bubble(cell)) record->nodes.push_back(bubble->Node());
  return record;
}

// Runs exactly one view step by forcing the status, so no delay or duration has to pass. The
// record itself is not put in the list, so whatever a test then finds in DestroyActions was queued
// by the step.
void Step(RunnerBoard& board, const GameBoardActionDataSet::Ptr& record, Status status) {
  record->actionStatus = status;
  DestroyItemLogic::RunViewAction(board.context(), record);
}

// Removal frames until the record has run its first view step.
void UntilStarted(RunnerBoard& board, const GameBoardActionDataSet& record) {
  // The predicate is a condition to keep going: the runner moves the status on in the frame in
  // which it runs the kStart step, so leaving kStart means that the step has run.
  RemovalFrames(board, 100, [&] { return record.actionStatus == Status::kStart; });
}

// Counts rows 0 to 9 and columns 0 to 10 only, so a board measured with it must keep its balls in
// that range. The tests use the difference between two counts or a count of zero.
int UsedCells(RunnerBoard& board) {
  int used = 0;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 11; ++c) used += board.Tile(r, c).IsUsed() ? 1 : 0;
  }
  return used;
}
}  // namespace

// Each row builds a board of one ball, gives its record the fields that the rules would fill in,
// runs the kStart step and compares the last call the bubble received. A new view step is covered
// by adding a row.
TEST(DestroyItemLogicPopsTest, FirstViewStepsTellTheirBubbleWhatToDo) {
  struct Case {
    const char* name;
    Kind kind;
    const char* cell;
    std::function<void(GameBoardActionDataSet&)> setUp;
    // The number after Die is the delete type: a record with eByBomb gives Die 3. The crystal row
    // expects Die 2 although its record sets no type, so that step supplies the type itself.
    std::string call;  // the bubble's last call
    bool withLayer;
  } cases[] = {
      {"lava dies with the layer", Kind::kItemDelete, "14", nullptr, "Die 0", true},
      {"a cannon too", Kind::kItemDelete, "84", nullptr, "Die 0", true},
      {"a chomper too", Kind::kItemDelete, "128", nullptr, "Die 0", true},
      {"grey with its cause", Kind::kItemDelete, "7", [](auto& r) { r.deleteByType = BallDeleteType::eByBomb; }, "Die 3", true},
      {"a tornado alone", Kind::kItemDelete, "109", nullptr, "Die 0", false},
      {"a gold coin alone", Kind::kItemGoldCoinDelete, "56", nullptr, "Die 0", false},
      {"a transparent ball alone", Kind::kItemTransparentDelete, "108", nullptr, "Die 0", false},
      {"a mirror with the layer", Kind::kItemMirrorDelete, "49", nullptr, "Die 0", true},
      {"an archer with the layer", Kind::kItemArcheryDelete, "96", nullptr, "Die 0", true},
      {"a cloud with the layer", Kind::kItemCloudDelete, "13", nullptr, "Die 0", true},
      {"a gear alone", Kind::kItemGearDelete, "80", nullptr, "Die 0", false},
      {"an old crystal by matching", Kind::kItemCrystalDyed, "55", nullptr, "Die 2", true},
      {"a cask's last stage alone", Kind::kItemCaskDelete, "72", nullptr, "Die 0", false},
      {"a wooden cask's last stage with the layer", Kind::kItemWoodenCaskDelete, "231", nullptr, "Die 0", true},
      {"a cask shows its next stage", Kind::kItemCaskDelete, "74", [](auto& r) { r.addInt = 73; }, "SetTypeId 73", false},
      {"a dyed ball", Kind::kItemDyed, "3+eColor=5", [](auto& r) { r.addInt = 4; }, "RemoveCover ePrismGroup", false},
      {"a lock shows the stage left", Kind::kItemLockBreak, "3+eLock=2",
       [](auto& r) {
         // The step shows the stage stored in addInt rather than working it out: the ball starts
         // at eLock=2, and addInt 1 gives SetCover eLock 1.
         r.coverType = Property::eLock;
         r.addInt = 1;
       },
       "SetCover eLock 1", true},
      {"ice breaks", Kind::kItemIceBreak, "3+eIce", [](auto& r) { r.coverType = Property::eIce; }, "SetCover eIce 0", true},
      {"wool goes", Kind::kItemWoolBreak, "3+eWool", nullptr, "SetCover eWool 0", true},
      {"a cobweb goes", Kind::kItemCobwebBreak, "3+eCobweb=2", nullptr, "SetCover eCobweb 0", true},
      {"an iron lock goes", Kind::kItemIronLockBreak, "3+eIronLock", nullptr, "SetCover eIronLock 0", false},
      {"a lamber by a match goes alone", Kind::kItemLamberBreak, "3+eLamber",
       [](auto& r) { r.deleteByType = BallDeleteType::eByMatching; }, "SetCover eLamber 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerBoard board({c.cell});
    FakeBubble* bubble = board.Bubble({0, 0});
    auto record = RecordAt(board, c.kind, {0, 0});
    if (c.setUp) c.setUp(*record);
    Step(board, record, Status::kStart);
    // Has to stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(bubble->calls.empty());
    EXPECT_EQ(bubble->calls.back(), c.call);
    // The layer is part of the death's argument, so it is compared for deaths only.
    if (c.call.starts_with("Die")) {
      EXPECT_EQ(bubble->lastArgument.layer != nullptr, c.withLayer);
    }
    // Nothing happens in the running statuses.
    size_t calls = bubble->calls.size();
    Step(board, record, Status::kRunning);
    EXPECT_EQ(bubble->calls.size(), calls);
  }
}

TEST(DestroyItemLogicPopsTest, CoverStepsSkipABubbleThatAlreadyDied) {
  for (Kind kind : {Kind::kItemLockBreak, Kind::kItemCobwebBreak}) {
    RunnerBoard board({"3+eLock+eCobweb"});
    FakeBubble* bubble = board.Bubble({0, 0});
    // The ball carries both covers, so each of the two steps would have something to change; the
    // empty call list is therefore due to the died flag and not to a missing cover.
    bubble->died = true;
    auto record = RecordAt(board, kind, {0, 0});
    record->coverType = Property::eLock;
    Step(board, record, Status::kStart);
    EXPECT_THAT(bubble->calls, IsEmpty());
  }
}

TEST(DestroyItemLogicPopsTest, AColourPopSendsItsChameleonToThePlayLayerAndFreesItsCell) {
  // Given a matched colour ball under a chameleon cover,
  RunnerBoard board({"3+eChameleon"});
  // The death is expected to carry the combo after this one: 4 here, 5 in the argument below.
  board.context().combo = 4;
  FakeBubble* ball = board.Bubble({0, 0});
  FakeCover* chameleon = ball->Cover(Property::eChameleon);
  Cells cells{{0, 0}};
  board.logic().DeleteBubbles(cells, BallDeleteType::eByMatching);
  // DeleteBubbles marks the cell as dying and the first view step takes the mark away. Without
  // this check the later one could pass on a cell that was never marked.
  ASSERT_TRUE(board.logic().dyings.contains({0, 0}));
  auto record = board.logic().actions.DestroyActions().front();
  // when its first view step runs,
  UntilStarted(board, *record);
  // then the cover dies on the play layer's effect layer where the ball is,
  EXPECT_TRUE(chameleon->died);
  EXPECT_EQ(chameleon->node->GetParent(), board.playLayer);
  EXPECT_EQ(chameleon->node->GetSortingLayerName(), "EffectLayer");
  // The cover has changed its parent, so local positions would be in different spaces; only world
  // positions can be compared.
  EXPECT_EQ(chameleon->node->worldPosition(), ball->node->worldPosition());
  // the ball dies with the next combo, and its cell is free for falls before the record ends.
  EXPECT_TRUE(ball->died);
  EXPECT_EQ(ball->lastArgument.combo, 5);
  EXPECT_EQ(ball->lastArgument.deleteType, BallDeleteType::eByMatching);
  EXPECT_FALSE(board.logic().dyings.contains({0, 0}));
  // The record is still listed, which shows that the cell was freed by the first step and not by
  // the record's removal.
  EXPECT_EQ(board.logic().actions.DestroyActions().size(), 1u);
}

TEST(DestroyItemLogicPopsTest, BombBallsBlastOneOrTwoRings) {
  struct Case {
    const char* bomb;
    int blasted;
  } cases[] = {{"eBomb1", 6}, {"eBomb", 18}, {"eBomb3", 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bomb);
    // On this grid the first ring round a cell has 6 cells and the second 12. A bomb at (2, 5)
    // needs two rows above and two below to have all 18, so five rows are the fewest that work.
    auto model = BoardText::Filled(5, "1");
    model->Tile(2, 5).SetTypeId(*qb::BallTypeFromName(c.bomb));
    RunnerBoard board(std::move(model));
    // Counted before the deletion so that the bomb's own cell is in the difference: 1 + 6 = 7
    // cells for eBomb1 and 1 + 18 = 19 for the other two.
    int before = UsedCells(board);
    board.logic().DeleteBubbles(IntCoord(2, 5), BallDeleteType::eByCollision, 0, BallType::eNull, nullptr);
    auto bomb = board.logic().actions.DestroyActions().front();
    ASSERT_EQ(bomb->actionType, Kind::KItemBombDelete);
    UntilStarted(board, *bomb);
    EXPECT_EQ(before - UsedCells(board), 1 + c.blasted);
  }
}

// The cause decides the path. With eByMatching the step only clears the cover, as in the table
// above; with eByBomb the cover moves to the board layer and dies there, while the ball is removed
// without a Die call. On that layer the cover is no longer a child of the ball that goes.
TEST(DestroyItemLogicPopsTest, ALamberBrokenByABombTakesItsBallWithoutADeath) {
  RunnerBoard board({"1", " 3+eLamber"});
  FakeBubble* ball = board.Bubble({1, 0});
  FakeCover* lamber = ball->Cover(Property::eLamber);
  auto record = RecordAt(board, Kind::kItemLamberBreak, {1, 0});
  record->deleteByType = BallDeleteType::eByBomb;
  Step(board, record, Status::kStart);
  EXPECT_TRUE(lamber->died);
  EXPECT_EQ(lamber->node->GetParent(), board.boardLayer);
  EXPECT_EQ(lamber->node->GetLocalZOrder(), 1000);
  EXPECT_EQ(lamber->node->GetPosition(), ball->node->GetPosition());
  EXPECT_TRUE(ball->removed);
  EXPECT_FALSE(ball->died);
}

TEST(DestroyItemLogicPopsTest, ASlimeBombSpreadsHiddenSlimeThatShowsInItsOwnRecords) {
  // A neighbour of type 7 takes no slime and queues nothing; one of type 2 takes it and queues one
  // record.
  struct Case {
    const char* around;
    size_t spread;
  } cases[] = {{"7", 0}, {"2", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.around);
    RunnerBoard board({std::string("26 ").append(c.around)});
    FakeBubble* neighbour = board.Bubble({0, 1});
    auto bomb = RecordAt(board, Kind::kItemSmilebombDelete, {0, 0});
    bomb->addInt = 1;
    Step(board, bomb, Status::kStart);
    Step(board, bomb, Status::kFinish);
    auto& list = board.logic().actions.DestroyActions();
    ASSERT_EQ(list.size(), c.spread);
    if (c.spread == 0) continue;
    FakeCover* slime = neighbour->Cover(Property::eSlime);
    ASSERT_TRUE(slime);
    // Model and view differ on purpose at this point: the tile already has the slime property,
    // while its cover stays hidden until the kStart step of the queued record shows it.
    EXPECT_FALSE(slime->visible);
    EXPECT_TRUE(board.Tile({0, 1}).HasProperty(Property::eSlime));
    Step(board, list[0], Status::kStart);
    EXPECT_TRUE(slime->visible);
    EXPECT_TRUE(slime->Called("Show"));
  }
}

TEST(DestroyItemLogicPopsTest, AFreeBatDiesOnTheBoardWhereItsBallWas) {
  RunnerBoard board({"1 1"});
  // Created without RecordAt, so the record has no node although the cell holds a ball. The step
  // then has to make a bat cover of its own and place it by the cell's position.
  auto record = GameBoardActionDataSet::Create(Kind::kItemBatBreak, 0, Cells{{0, 1}});
  Step(board, record, Status::kStart);
  ASSERT_FALSE(board.boardLayer->transform()->childCount() == 0);
  // A new child goes to the end of the layer, so the last index finds the cover that the step has
  // just added.
  auto* bat = dynamic_cast<FakeCover*>(board.layer().TileNodeOf(
      board.boardLayer->GetChildByIndex<qb::CCNode>(board.boardLayer->transform()->childCount() - 1)));
  ASSERT_TRUE(bat);
  EXPECT_EQ(bat->property, Property::eBat);
  EXPECT_TRUE(bat->died);
  EXPECT_EQ(bat->node->GetSortingLayerName(), "EffectLayer");
  EXPECT_EQ(bat->node->GetPosition(), board.layer().ConvertToLocalPosition(IntCoord(0, 1)));
}

TEST(DestroyItemLogicPopsTest, ClosingStepsFillTheEnergyBarsAndBurnCellsStillThere) {
  RunnerBoard board({"1 . 3"});
  Step(board, RecordAt(board, Kind::kBombEnergyAdd, {0, 0}), Status::kFinish);
  EXPECT_EQ(board.layer().CountCalls("SetBombEnergyFull"), 1);
  // The long duration plays no part, since Step goes straight to the closing step.
  Step(board, RecordAt(board, Kind::kFireEnergyAdd, {0, 0}, 100000), Status::kFinish);
  EXPECT_EQ(board.layer().CountCalls("SetFireEnergyFull"), 1);
  // The fire ball's path: a burnt cell goes, one emptied meanwhile deletes nothing.
  for (IntCoord cell : {IntCoord(0, 1), IntCoord(0, 2)}) {
    auto burn = RecordAt(board, Kind::kItemDeleteByFire, cell);
    burn->deleteByType = BallDeleteType::eByFlame;
    Step(board, burn, Status::kFinish);
  }
  // The tile is emptied as soon as the deletion is queued, before that record has played.
  EXPECT_FALSE(board.Tile({0, 2}).IsUsed());
  ASSERT_EQ(board.logic().actions.DestroyActions().size(), 1u);
  EXPECT_EQ(board.logic().actions.DestroyActions()[0]->ItemPos1, IntCoord(0, 2));
  EXPECT_EQ(board.logic().actions.DestroyActions()[0]->deleteByType, BallDeleteType::eByFlame);
}

TEST(DestroyItemLogicPopsTest, ABigGoldCoinPaysOutAtItsDeathsEventAndEndsWithIt) {
  // Given a big gold coin's record (the rules keep it waiting for its own end),
  RunnerBoard board({". eBigGoldCoinLeftTop .", ". . . .", " . . .", "3 3 . . . . 3"});
  auto record = RecordAt(board, Kind::kItemDelete, {1, 1}, 100000);
  board.logic().actions.DestroyActions().push_back(record);
  FakeBubble* coin = board.Bubble({1, 1});
  Step(board, record, Status::kStart);
  // The callback used below arrives with the death's argument, so without a death there is nothing
  // to call.
  ASSERT_TRUE(coin->died);
  // then the payout comes with the death's named event and the record ends with the death.
  EXPECT_EQ(UsedCells(board), 10);
  // Argument 1 is the named event and 0 the end of the death. They are sent separately to show
  // that the payout alone does not finish the record.
  coin->lastArgument.CallBack(1);
  EXPECT_EQ(UsedCells(board), 0);
  EXPECT_NE(record->actionStatus, Status::kFinish);
  coin->lastArgument.CallBack(0);
  EXPECT_EQ(record->actionStatus, Status::kFinish);
}

// With no node there is no death to call back, so the step must pay out and set kFinish itself;
// otherwise the record would sit out its duration of 100000.
TEST(DestroyItemLogicPopsTest, ABigGoldCoinRecordWithoutItsNodePaysOutAndEndsAtOnce) {
  RunnerBoard bare({". eBigGoldCoinLeftTop .", ". . . .", " . . ."});
  auto orphan = GameBoardActionDataSet::Create(Kind::kItemDelete, 100000, Cells{{1, 1}});
  Step(bare, orphan, Status::kStart);
  EXPECT_EQ(orphan->actionStatus, Status::kFinish);
  EXPECT_EQ(UsedCells(bare), 0);
}
