// FallingItemLogic: fly, bat, gold-fly and UFO flights played frame by frame on nodes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/fakes/BoardText.h"
#include "board/fakes/RunnerTest.h"
#include "board/runners/FallingItemLogic.h"
#include "engine/core/Random.h"

using namespace qb;
using namespace qb::testing;
using ::testing::Contains;
using ::testing::IsEmpty;

namespace {
GameBoardActionDataSet::Ptr Flight(RunnerBoard& board, Kind kind) {
  Records found = Fallings(board, kind);
  return found.empty() ? nullptr : found.front();
}

FakeBubble* Flyer(RunnerBoard& board, const GameBoardActionDataSet& record) {
  return dynamic_cast<FakeBubble*>(board.layer().TileNodeOf(record.nodes.at(0)));
}

float Distance(RunnerBoard& board, const IntCoord& a, const IntCoord& b) {
  return (board.layer().ConvertToLocalPosition(a) - board.layer().ConvertToLocalPosition(b)).Length();
}

// The flight record of that kind once its flight is under way.
GameBoardActionDataSet::Ptr UnderWay(RunnerBoard& board, Kind kind) {
  board.FramesWhile([&] {
    auto record = Flight(board, kind);
    return !record || record->actionStatus != Status::kWaiting;
  }, 10);
  return Flight(board, kind);
}

// Frames from now until the record stops waiting for its flight.
int FlightFrames(RunnerBoard& board, const GameBoardActionDataSet& record) {
  board.FramesWhile([&] { return record.actionStatus != Status::kWaiting; }, 10);
  return board.FramesWhile([&] { return record.actionStatus == Status::kWaiting; });
}
}  // namespace

TEST(FallingItemLogicFlightsTest, WingedBallsFlyToTheirLandingCellAtTheirSpeeds) {
  struct Case {
    const char* cell;
    Property cover;
    float speed;
  } cases[] = {{"6+eFly", Property::eFly, 3}, {"6+eBat", Property::eBat, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // Given a loose winged ball far below a ceiling ball,
    RunnerBoard board({"1 . . . .", " .", ".", " .", ".", " .", ".", " .", c.cell});
    // when the detection finds it,
    board.Frame();
    // then it does not fall: its model already stands at the landing cell, reserved for it,
    auto record = Flight(board, Kind::kItemFlying);
    ASSERT_TRUE(record);
    EXPECT_THAT(board.logic().actions.FallingActions(), ::testing::SizeIs(1));
    IntCoord landing = record->attachment().locations.back();
    EXPECT_FALSE(board.Tile({8, 0}).IsUsed());
    EXPECT_TRUE(board.Tile(landing).IsBall(BallType::eRed));
    EXPECT_TRUE(board.Tile(landing).HasTag(c.cover));
    EXPECT_TRUE(board.Tile(landing).isDropping);
    ASSERT_EQ(record->tiles.size(), 1u);
    // and it flies there in a straight line at its speed,
    FakeBubble* bubble = Flyer(board, *record);
    float expected = Distance(board, {8, 0}, landing) / c.speed * kFps;
    EXPECT_NEAR(FlightFrames(board, *record), expected, 2);
    ASSERT_GT(board.Settle(), 0);
    // and settles there: the bubble answers to the cell again, a fly loses its cover and its
    // property, a bat stays on the ball.
    EXPECT_EQ(bubble->cell, landing);
    EXPECT_EQ(bubble->node->GetSortingLayerName(), "BubbleLayer");
    EXPECT_FALSE(board.Tile(landing).isDropping);
    if (c.cover == Property::eFly) {
      EXPECT_TRUE(bubble->Called("SetCover eFly 0"));
      EXPECT_FALSE(board.Tile(landing).HasProperty(Property::eFly));
    } else {
      EXPECT_TRUE(bubble->Cover(Property::eBat)->Called("Negative"));
      EXPECT_TRUE(board.Tile(landing).HasProperty(Property::eBat));
    }
    EXPECT_THAT(board.logic().actions.FallingActions(), IsEmpty());
  }
}

TEST(FallingItemLogicFlightsTest, AFlyTurnsAroundWhenItsLandingCellLosesItsHold) {
  // Given a fly under way to a cell of row 1 below a full ceiling,
  RunnerBoard board({"1 1 1 1 1 1 1 1 1 1 1", " .", ".", " .", ".", " .", "6+eFly"});
  auto record = UnderWay(board, Kind::kItemFlying);
  ASSERT_TRUE(record);
  IntCoord first = record->attachment().locations.back();
  ASSERT_EQ(first.row, 1);
  // when the ceiling balls that hold that cell go,
  board.Tile({0, first.col}).Reset();
  board.Tile({0, first.col + 1}).Reset();
  board.Frame();
  // then the fly's model moves on to a new cell at once and the flight starts anew from where
  // the bubble is,
  IntCoord second = record->attachment().locations.back();
  EXPECT_NE(second, first);
  EXPECT_EQ(record->ItemPos1, first);
  EXPECT_FALSE(board.Tile(first).IsUsed());
  EXPECT_TRUE(Flyer(board, *record)->Called("StopAllAction"));
  // and the fly lands there.
  FakeBubble* bubble = Flyer(board, *record);
  ASSERT_GT(board.Settle(), 0);
  EXPECT_EQ(bubble->cell, second);
  EXPECT_TRUE(board.Tile(second).IsBall(BallType::eRed));
}

TEST(FallingItemLogicFlightsTest, AWingedBallWithNoCellLeftFallsAndItsRecordEnds) {
  // Given a bat that arrived at (3,0) on a full board, held only by other flyers,
  auto model = BoardText::Filled(4, "1");
  RunnerBoard board(std::move(model));
  IntCoord landing{3, 0};
  for (IntCoord flyer : {IntCoord(2, 0), IntCoord(2, 1), IntCoord(3, 1)}) {
    board.Tile(flyer).SetProperty(Property::eBat, 1);
    board.Tile(flyer).isDropping = true;
  }
  board.Tile(landing).SetProperty(Property::eBat, 1);
  board.Tile(landing).SetTag(Property::eBat);
  board.Tile(landing).isDropping = true;
  auto record = GameBoardActionDataSet::Create(Kind::kItemFlying, 100000, std::vector<IntCoord>{{3, 5}});
  FakeBubble* bubble = board.Bubble(landing);
  board.layer().EraseBubble(landing);
  record->nodes.push_back(bubble->Node());
  record->attachment().locations.push_back(landing);
  record->tiles.push_back(board.Tile(landing).Clone());
  record->actionStatus = Status::kRunning3;
  board.logic().actions.FallingActions().push_back(record);
  // when no free cell is left for a new choice,
  int32_t flying = 0;
  for (int frame = 0; frame < 3; ++frame) FallingItemLogic::Run(board.context(), flying, 1 / kFps);
  // then the bat's model leaves the board, the bubble falls and the record ends.
  EXPECT_FALSE(board.Tile(landing).IsUsed());
  EXPECT_TRUE(record->attachment().locations.empty());
  EXPECT_EQ(board.layer().CountCalls("PlayDroppingAction"), 1);
  EXPECT_THAT(board.logic().actions.FallingActions(), IsEmpty());
}

TEST(FallingItemLogicFlightsTest, AGoldFlyWithNoWayUpFallsLikeAPlainBall) {
  // Given a loose gold-fly whose every neighbour is a ball carried off by a UFO,
  RunnerBoard board({".", " .", ".", " 1+eUFO", "6+eGoldFly 1+eUFO", " 1+eUFO"});
  FallingItemLogic::Update(board.context());
  // then it falls at once where it is.
  EXPECT_FALSE(Flight(board, Kind::kItemGoldFlying));
  auto fall = Flight(board, Kind::kItemFalling);
  ASSERT_TRUE(fall);
  EXPECT_EQ(fall->ItemPos1, IntCoord(4, 0));
  EXPECT_EQ(fall->delay, 0);
  EXPECT_FALSE(board.Tile({4, 0}).IsUsed());
}

TEST(FallingItemLogicFlightsTest, AGoldFlyHopsACellEvery70MsAndOnWhileAHigherPathOpens) {
  engine::Random::InitState(7);
  // Given a loose gold-fly below a free row 1 under a full ceiling,
  RunnerBoard board({"1 1 1 1 1 1 1 1 1 1 1", " .", ".", " .", "6+eGoldFly"});
  board.Frame();
  auto record = Flight(board, Kind::kItemGoldFlying);
  ASSERT_TRUE(record);
  size_t hops = record->attachment().locations.size();
  ASSERT_GE(hops, 3u);
  IntCoord end = record->attachment().locations.back();
  EXPECT_EQ(end.row, 1);
  EXPECT_TRUE(board.Tile(end).IsBall(BallType::eRed));
  EXPECT_TRUE(board.Tile(end).HasTag(Property::eGoldFly));
  // when the ceiling clears during its hops of 0.07 s a cell,
  for (int c = 0; c < 11; ++c) board.Tile(0, c).Reset();
  EXPECT_NEAR(FlightFrames(board, *record), static_cast<float>(hops) * 0.07f * kFps, 2);
  // then at the path's end it hops on to row 0, carrying its model along,
  FakeBubble* bubble = Flyer(board, *record);
  ASSERT_GT(board.Settle(), 0);
  IntCoord top = bubble->cell;
  EXPECT_EQ(top.row, 0);
  EXPECT_FALSE(board.Tile(end).IsUsed());
  EXPECT_TRUE(board.Tile(top).IsBall(BallType::eRed));
  EXPECT_FALSE(board.Tile(top).isDropping);
  EXPECT_TRUE(bubble->Cover(Property::eGoldFly)->Called("Stand"));
}

namespace {
// A UFO ball at (6,0) whose serial group sends it to (2,3), next to a chained ball.
RunnerBoard SerialUFOBoard() {
  return RunnerBoard(BoardText::Board({"1 1 1 1 1 1", " 1 1 1 1 1", ". . 3+eIronChains=2", " .", ".", " .", "4+eUFO"}, 1,
                                      {"serial 0 6 3 2"}));
}

// Lets the UFO cover's landing show end.
void EndUFOShow(RunnerBoard& board, GameBoardActionDataSet& record) {
  board.FramesWhile([&] { return record.actionStatus != Status::kWaiting || !Flyer(board, record)->Cover(Property::eUFO) ||
                             !Flyer(board, record)->Cover(Property::eUFO)->Called("Show"); });
  Flyer(board, record)->Cover(Property::eUFO)->lastArgument.CallBack(0);
}
}  // namespace

TEST(FallingItemLogicFlightsTest, AUFOLandsItsBallAndCopiesItOnEveryFreeNeighbour) {
  // Given a loose UFO whose serial group names its site,
  RunnerBoard board = SerialUFOBoard();
  board.Frame();
  auto record = Flight(board, Kind::kItemUFOFlying);
  ASSERT_TRUE(record);
  const IntCoord site{2, 3};
  // then it flies straight there without searching,
  EXPECT_EQ(record->ItemPos2, site);
  FakeBubble* ufo = Flyer(board, *record);
  FakeBubble* replaced = board.Bubble({1, 2});
  board.FramesWhile([&] { return record->actionStatus != Status::kRunning6 && record->actionStatus != Status::kWaiting; });
  board.FramesWhile([&] { return record->actionStatus != Status::kRunning6; });
  // and on landing puts its ball on the site and a copy on each neighbour but the chained one,
  EXPECT_TRUE(board.Tile(site).IsBall(BallType::eYellw));
  EXPECT_FALSE(board.Tile(site).HasProperty(Property::eUFO));
  for (IntCoord copy : {IntCoord(1, 2), IntCoord(1, 3), IntCoord(2, 4), IntCoord(3, 2), IntCoord(3, 3)}) {
    EXPECT_TRUE(board.Tile(copy).IsBall(BallType::eYellw)) << copy.row << "," << copy.col;
  }
  EXPECT_TRUE(board.Tile({2, 2}).IsBall(BallType::eLightBlue));
  EXPECT_TRUE(board.Tile({2, 2}).HasProperty(Property::eIronChains));
  EXPECT_EQ(record->attachment().locations.size(), 5u);
  // the ball that stood on a neighbour is replaced by a new bubble,
  EXPECT_EQ(replaced->tag, -1);
  EndUFOShow(board, *record);
  ASSERT_GT(board.Settle(), 0);
  EXPECT_TRUE(replaced->removed);
  FakeBubble* copy = board.Bubble({1, 2});
  ASSERT_NE(copy, replaced);
  EXPECT_TRUE(copy->visible);
  EXPECT_FLOAT_EQ(copy->node->GetScale(), 1);
  // and the UFO's bubble answers to the site, all reservations gone.
  EXPECT_EQ(ufo->cell, site);
  EXPECT_FALSE(board.Tile(site).isDropping);
  EXPECT_FALSE(board.Tile(site).HasTag(Property::eUFO));
  EXPECT_FALSE(board.Tile({1, 2}).HasTag(Property::eUFO));
  EXPECT_FALSE(board.Tile({2, 2}).HasTag(Property::eUFO));
  EXPECT_FALSE(ufo->Cover(Property::eUFO));
}

TEST(FallingItemLogicFlightsTest, AUFOWhoseSiteLosesItsHoldChoosesAnother) {
  // Given a UFO under way to its site,
  RunnerBoard board = SerialUFOBoard();
  auto record = UnderWay(board, Kind::kItemUFOFlying);
  ASSERT_TRUE(record);
  // when every ball around the site goes,
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 11; ++c) board.Tile(r, c).Reset();
  }
  board.Frame();
  // then it leaves the site and looks for a new one, which it lands on.
  EXPECT_FALSE(board.Tile({2, 3}).HasTag(Property::eUFO));
  EXPECT_EQ(record->ItemPos1, IntCoord(2, 3));
  board.FramesWhile([&] { return record->actionStatus != Status::kRunning6; });
  EXPECT_NE(record->ItemPos2, IntCoord(2, 3));
  EXPECT_TRUE(board.Tile(record->ItemPos2).IsBall(BallType::eYellw));
}

TEST(FallingItemLogicFlightsTest, AUFOWithNoSiteWaitsWhileOthersPlayThenDropsItsBall) {
  // Given a full board on which a hit sends a UFO off (its cell is the only free one),
  auto model = BoardText::Filled(14, "1");
  model->Tile(1, 1).SetProperty(Property::eUFO, 1);
  RunnerBoard board(std::move(model));
  board.logic().DeleteBubbles(IntCoord(1, 1), BallDeleteType::eByCollision, 0, BallType::eNull, nullptr);
  auto record = Flight(board, Kind::kItemUFOFlying);
  ASSERT_TRUE(record);
  // and a removal record still playing,
  auto other = GameBoardActionDataSet::Create(Kind::kBadgesAdd, 100000, std::vector<IntCoord>{{5, 5}});
  board.logic().actions.DestroyActions().push_back(other);
  // then while the other record plays the UFO keeps looking,
  for (int frame = 0; frame < 30; ++frame) board.Frame();
  EXPECT_EQ(board.layer().CountCalls("PlayDroppingAction"), 0);
  EXPECT_EQ(record->actionStatus, Status::kRunning2);
  // and once nothing else can free a site it drops its ball and the board settles.
  other->actionStatus = Status::kFinish;
  EXPECT_GT(board.Settle(10), 0);
  EXPECT_EQ(board.layer().CountCalls("PlayDroppingAction"), 1);
  EXPECT_FALSE(board.Tile({1, 1}).IsUsed());
}
