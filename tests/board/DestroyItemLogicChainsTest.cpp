// DestroyItemLogic: colour boxes, inkpots, dye cannons, add-step balls and lightning chains.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "board/fakes/RunnerTest.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/SceneComponents.h"

using namespace qb;
using namespace qb::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
void Hit(RunnerBoard& board, const IntCoord& cell) {
  board.logic().DeleteBubbles(cell, BallDeleteType::eByCollision, 0, BallType::eNull, nullptr);
}

GameBoardActionDataSet::Ptr Only(RunnerBoard& board, Kind kind) {
  Records found = Removals(board, kind);
  EXPECT_LE(found.size(), 1u) << "more than one record of kind " << static_cast<int>(kind);
  return found.empty() ? nullptr : found.back();
}

// The play scene's art (particle and skeletal templates) while it lives.
struct ArtLoaded {
  ArtLoaded() {
    qb::RegisterSceneComponents();
    qb::AssetManager::ResetForTests();
    qb::AssetManager::GetInstance().Load();
  }
  ~ArtLoaded() { qb::AssetManager::ResetForTests(); }
};

int ChainPieces(RunnerBoard& board) {
  int pieces = 0;
  for (int i = 0; i < board.boardLayer->transform()->childCount(); ++i) {
    pieces += board.boardLayer->GetChildByIndex<qb::CCMarrow>(i) ? 1 : 0;
  }
  return pieces;
}

Cells DyedCells(RunnerBoard& board) {
  Cells cells;
  for (const auto& record : board.logic().actions.DestroyActions()) {
    if (record->actionType == Kind::kItemDyed) cells.push_back(record->ItemPos1);
  }
  return cells;
}
}  // namespace

TEST(DestroyItemLogicChainsTest, ASingleColourBoxFadesInItsBallAndDyesItsCellsThroughRecords) {
  // Given a cyan box next to three balls, one of which has come off the grid meanwhile,
  RunnerBoard board({"115 1 2", " 4"});
  FakeBubble* box = board.Bubble({0, 0});
  FakeBubble* loose = board.Bubble({0, 2});
  Hit(board, {0, 0});
  auto record = Only(board, Kind::kItemSingleColorBoxDelete);
  ASSERT_TRUE(record);
  ASSERT_EQ(record->nodes.size(), 2u);
  loose->SetTag(-1);
  // when its first view step runs, the box dies and the plain ball in its place fades in,
  RemovalFrames(board, 2);
  EXPECT_TRUE(box->died);
  EXPECT_EQ(record->nodes[1]->GetNumberOfRunningActions(), 1);
  // and its closing step recolours the loose ball at once and queues a dye record for the others.
  RemovalFrames(board, 3);
  EXPECT_TRUE(loose->Called("Dye 3"));
  EXPECT_THAT(DyedCells(board), ElementsAre(IntCoord(0, 1), IntCoord(1, 0)));
  for (const auto& dyed : board.logic().actions.DestroyActions()) EXPECT_EQ(dyed->addInt, 3);
}

TEST(DestroyItemLogicChainsTest, AnInkpotPaintsWhenItsDeathReachesThePaintEvent) {
  // Given a red inkpot with a colour ball and a dye cannon in reach,
  RunnerBoard board({"1 38 164"});
  FakeBubble* inkpot = board.Bubble({0, 1});
  Hit(board, {0, 1});
  auto record = Only(board, Kind::kItemInkpotDelete);
  ASSERT_TRUE(record);
  // then it dies in its second view step and waits for the paint event,
  RemovalFrames(board, 3);
  ASSERT_TRUE(inkpot->died);
  EXPECT_EQ(record->actionStatus, Status::kWaiting);
  EXPECT_THAT(inkpot->lastArgument.locations, ElementsAre(IntCoord(0, 0), IntCoord(0, 2)));
  EXPECT_TRUE(board.Tile({0, 0}).IsBall(BallType::eDarkBlue));
  inkpot->lastArgument.CallBack(0);
  EXPECT_EQ(record->actionStatus, Status::kWaiting);
  // at which the colour ball takes the paint in its model before its dye record runs, and the
  // dye cannon is set off.
  inkpot->lastArgument.CallBack(1);
  RemovalFrames(board, 1);
  EXPECT_TRUE(board.Tile({0, 0}).IsBall(BallType::eRed));
  ASSERT_THAT(DyedCells(board), ElementsAre(IntCoord(0, 0)));
  EXPECT_TRUE(Only(board, Kind::kItemDyeCannonDelete));
  EXPECT_FALSE(board.Tile({0, 2}).IsUsed());
}

TEST(DestroyItemLogicChainsTest, ADyeCannonPaintsCellByCellAsItsShotReachesThem) {
  // Given a blue dye cannon pointing right at three balls, one hidden under a cloak,
  RunnerBoard board({"164 6 5+eCloak=2 4"});
  FakeBubble* cannon = board.Bubble({0, 0});
  cannon->ballColor = BallType::eDarkBlue;
  Hit(board, {0, 0});
  auto record = Only(board, Kind::kItemDyeCannonDelete);
  ASSERT_TRUE(record);
  bool canFalling = true;
  RemovalFrames(board, 2);
  ASSERT_TRUE(cannon->died);
  // the whole run of the row lies in the cannon's range,
  ASSERT_EQ(record->locations.size(), 10u);
  EXPECT_EQ(record->locations.front(), IntCoord(0, 1));
  // then each cell is painted when its callback comes, the hidden one is left alone,
  for (int i = 0; i < 10; ++i) {
    DestroyItemLogic::Update(board.context(), canFalling, kFrame);
    EXPECT_FALSE(canFalling);
    cannon->lastArgument.CallBack(i);
  }
  EXPECT_TRUE(board.Tile({0, 1}).IsBall(BallType::eDarkBlue));
  EXPECT_TRUE(board.Tile({0, 2}).IsBall(BallType::eGreen));
  EXPECT_TRUE(board.Tile({0, 3}).IsBall(BallType::eDarkBlue));
  // and the last one ends the record; the painted balls recolour through their dye records.
  EXPECT_EQ(record->actionStatus, Status::kFinish);
  RemovalFrames(board, 6);
  EXPECT_THAT(board.logic().actions.DestroyActions(), IsEmpty());
  EXPECT_TRUE(board.Bubble({0, 1})->Called("Dye 1"));
  EXPECT_FALSE(board.Bubble({0, 2})->Called("Dye 1"));
  EXPECT_TRUE(board.Bubble({0, 3})->Called("Dye 1"));
}

TEST(DestroyItemLogicChainsTest, ADyeCannonPointingOffTheBoardDiesAndEndsInItsFirstStep) {
  RunnerBoard board({"161 1"});
  FakeBubble* cannon = board.Bubble({0, 0});
  Hit(board, {0, 0});
  RemovalFrames(board, 2);
  EXPECT_TRUE(cannon->died);
  EXPECT_THAT(board.logic().actions.DestroyActions(), IsEmpty());
}

TEST(DestroyItemLogicChainsTest, TheShotCountChangesOnceWhenTheLastAddStepFlightEnds) {
  // Given two add-step balls of one shot,
  RunnerBoard board({"40 40 1"});
  FakeBubble* first = board.Bubble({0, 0});
  FakeBubble* second = board.Bubble({0, 1});
  Cells cells{{0, 0}, {0, 1}};
  board.logic().DeleteBubbles(cells, BallDeleteType::eByCollision, qb::GamePlayLogic::DeleteArgumentExt(false, 0, false));
  RemovalFrames(board, 2);
  // then each flies with its own index, and the count waits for both flights,
  ASSERT_TRUE(first->died && second->died);
  EXPECT_EQ(first->lastArgument.index, 0);
  EXPECT_EQ(second->lastArgument.index, 1);
  EXPECT_EQ(board.context().addStepBubbleFly.count, 2);
  first->lastArgument.CallBack(1);
  first->lastArgument.CallBack(0);
  RemovalFrames(board, 2);
  EXPECT_EQ(board.turn().CountCalls("AddRemainingbubble"), 0);
  second->lastArgument.CallBack(0);
  RemovalFrames(board, 2);
  // and changes by the summed step once.
  EXPECT_EQ(board.turn().CountCalls("AddRemainingbubble"), 1);
  EXPECT_EQ(board.turn().CountCalls("AddRemainingbubble 2 false"), 1);
  EXPECT_EQ(board.context().addStepBubbleFly.count, 0);
  EXPECT_EQ(board.context().addStepBubbleFly.step, 0);
  EXPECT_THAT(board.logic().actions.DestroyActions(), IsEmpty());
}

TEST(DestroyItemLogicChainsTest, ALightningChainStrikesCellByCellAndSkipsDeadBalls) {
  ArtLoaded art;
  {
    // Given a chain from (0,0) over a ball, a ball that died meanwhile, a chained ball props
    // cannot destroy, and a masked box props cannot destroy either,
    RunnerBoard board({"62 1 2 3+eIronChains=2 115+eMask"});
    auto record = GameBoardActionDataSet::Create(Kind::kItemLightningDelete, 100000, Cells{{0, 0}});
    record->nodes.push_back(board.Bubble({0, 0})->Node());
    for (int c = 1; c <= 4; ++c) {
      record->attachment().locations.emplace_back(0, c);
      record->attachment().nodes.push_back(board.Bubble({0, c})->Node());
    }
    board.Bubble({0, 2})->died = true;
    board.logic().actions.DestroyActions().push_back(record);
    // when the board settles, the chain jumping a cell at a time,
    for (int frame = 0; frame < 3; ++frame) board.Frame();
    EXPECT_EQ(ChainPieces(board), 1);
    ASSERT_GT(board.Settle(), 0);
    // then the chain struck the live ball and the masked box, and left the dead one's cell
    // and the chained ball standing.
    EXPECT_TRUE(board.Bubble({0, 0})->died);
    EXPECT_FALSE(board.Tile({0, 1}).IsUsed());
    EXPECT_TRUE(board.Tile({0, 2}).IsUsed());
    EXPECT_TRUE(board.Tile({0, 3}).IsUsed());
    EXPECT_FALSE(board.Tile({0, 4}).IsBall(BallType::eSingleColorBoxCyan));
    EXPECT_THAT(board.logic().actions.DestroyActions(), IsEmpty());
    // Every chain piece removes itself when its jump has played.
    for (int frame = 0; frame < 60; ++frame) board.Frame();
    EXPECT_EQ(ChainPieces(board), 0);
  }
}

TEST(DestroyItemLogicChainsTest, AViewThatReportsAtOnceStillGetsItsClosingStepRun) {
  // Given an add-step ball and a fire-energy pickup whose views report their ends at once,
  RunnerBoard board({"40 1+eFire"});
  board.layer().viewsReportAtOnce = true;
  board.Bubble({0, 0});
  board.logic().DeleteBubbles(IntCoord(0, 0), BallDeleteType::eByCollision, 0, BallType::eNull, nullptr);
  board.logic().DeleteBubbles(IntCoord(0, 1), BallDeleteType::eByCollision, 0, BallType::eNull, nullptr);
  // when they play,
  RemovalFrames(board, 6);
  // then the shot count and the fire bar still change, once each.
  EXPECT_EQ(board.turn().CountCalls("AddRemainingbubble 1 false"), 1);
  EXPECT_EQ(board.layer().CountCalls("SetFireEnergyFull"), 1);
  EXPECT_THAT(board.logic().actions.DestroyActions(), IsEmpty());
}

namespace {
// A rainbow ball's record at (0,0), as the rules queue it.
GameBoardActionDataSet::Ptr Rainbow(RunnerBoard& board, BallType color) {
  auto record = GameBoardActionDataSet::Create(Kind::kItemRainbowDelete, 100000, Cells{{0, 0}});
  record->nodes.push_back(board.Bubble({0, 0})->Node());
  record->color = qb::ToInt(color);
  board.logic().actions.DestroyActions().push_back(record);
  return record;
}
}  // namespace

TEST(DestroyItemLogicChainsTest, ARainbowSendsAParticleToEveryBallOfItsColourAndEndsAtTheLastArrival) {
  ArtLoaded art;
  {
    // Given a rainbow ball of colour 3 with six balls of that colour two to four cells away,
    RunnerBoard board({"22 1 3 1 3", " 1 3 3 1", "1 1 3 3"});
    auto record = Rainbow(board, BallType::eLightBlue);
    // when it plays,
    RemovalFrames(board, 3);
    // then six particles curl towards them, a twentieth of a second per whole cell,
    EXPECT_EQ(record->addInt, 6);
    EXPECT_EQ(record->actionStatus, Status::kWaiting);
    const auto& calls = board.layer().calls;
    for (const char* flight : {"CreateSpiralTo 0.1", "CreateSpiralTo 0.15", "CreateSpiralTo 0.2"}) {
      EXPECT_EQ(std::count(calls.begin(), calls.end(), flight), 2) << flight;
    }
    std::vector<int> flying;
    for (int frame = 0; frame < 30 && record->actionStatus == Status::kWaiting; ++frame) {
      board.Frame();
      flying.push_back(record->addInt);
    }
    // each arrival deletes its target, and the last one ends the record,
    EXPECT_EQ(record->addInt, 0);
    EXPECT_EQ(record->actionStatus, Status::kFinish);
    EXPECT_EQ(flying.front(), 6);
    EXPECT_TRUE(std::is_sorted(flying.rbegin(), flying.rend()));
    for (IntCoord target : {IntCoord(0, 2), IntCoord(0, 4), IntCoord(1, 1), IntCoord(1, 2), IntCoord(2, 2), IntCoord(2, 3)}) {
      EXPECT_FALSE(board.Tile(target).IsUsed()) << target.row << "," << target.col;
    }
    EXPECT_TRUE(board.Tile({0, 1}).IsUsed());
    // which is erased in the next frame.
    ASSERT_GT(board.Settle(), 0);
  }
}

TEST(DestroyItemLogicChainsTest, ARainbowWithNothingToReachEndsWithoutFlights) {
  struct Case {
    const char* name;
    const char* row;
    BallType color;
  } cases[] = {
      {"no colour counted in the rows", "22 7 7", BallType::eNull},
      {"no ball of its colour", "22 1 1", BallType::eRed},
      {"no particle art for the flights", "22 1 1", BallType::eDarkBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerBoard board({c.row});
    auto record = Rainbow(board, c.color);
    RemovalFrames(board, 3);
    EXPECT_TRUE(board.Bubble({0, 0})->died);
    EXPECT_EQ(record->addInt, 0);
    EXPECT_THAT(board.logic().actions.DestroyActions(), IsEmpty());
    EXPECT_TRUE(board.Tile({0, 1}).IsUsed());
  }
}
