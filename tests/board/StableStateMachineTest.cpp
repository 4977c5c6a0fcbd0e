#include "board/stable/StableStateMachine.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "board/ChainFixture.h"
#include "board/fakes/RunnerBoard.h"
#include "board/rules/BubbleScore.h"
#include "board/stable/AddStepState.h"
#include "board/stable/ArcheryState.h"
#include "board/stable/ChameleonState.h"
#include "board/stable/CheckState.h"
#include "board/stable/ChompyState.h"
#include "board/stable/CloakState.h"
#include "board/stable/CountdownState.h"
#include "board/stable/FlipState.h"
#include "board/stable/GearState.h"
#include "board/stable/GoldFlyState.h"
#include "board/stable/PitcherState.h"
#include "board/stable/PrismState.h"
#include "board/stable/TornadoState.h"
#include "board/stable/WaterSpreadState.h"
#include "board/turn/StateMachine.h"
#include "engine/core/Time.h"

using namespace qb;
using qb::testing::ChainTest;
using qb::testing::FakeTurnFlow;
using qb::testing::RunnerBoard;
using StableStateMachineTest = ChainTest;

TEST_F(StableStateMachineTest, TheChainHoldsItsStatesInTheFixedOrder) {
  Given({"1 2 3"});
  std::vector<std::type_index> expected{typeid(CountdownState), typeid(WaterSpreadState), typeid(AddStepState),
                                        typeid(ArcheryState),   typeid(GearState),        typeid(ChameleonState),
                                        typeid(GoldFlyState),   typeid(PrismState),       typeid(TornadoState),
                                        typeid(PitcherState),   typeid(ChompyState),      typeid(FlipState),        typeid(CloakState),
                                        typeid(CheckState)};
  std::vector<std::type_index> actual;
  for (BaseStableState* state : machine->States()) actual.emplace_back(typeid(*state));
  EXPECT_EQ(actual, expected);
}

TEST_F(StableStateMachineTest, ABoardWithoutSpecialPiecesRunsTheWholeChainInOneSettle) {
  // given plain colour bubbles
  Given({"1 2 3 4", " 5 6 1"});
  // when the board settles once
  machine->OnEnter();
  // then every state ran in that call and the check ended the turn, asking for no pass
  EXPECT_EQ(turn->CountCalls("CheckGameState"), 1);
  EXPECT_EQ(machine->CurrentState(), machine->States().back());
  EXPECT_FALSE(context->needCheckFalling);
  // and the turn's end leaves the chain idle
  machine->OnExit();
  EXPECT_EQ(machine->CurrentState(), nullptr);
}

TEST_F(StableStateMachineTest, AnAnimatingStatePausesTheChainUntilItsAnimationsEndAndTheBoardSettles) {
  // given a gear with bubbles around it
  Given({"1 2 3", " 4 eGear11 5", "6 1 2"});
  BaseStableState* gear = machine->States()[4];
  // when the board settles
  machine->OnEnter();
  // then the chain waits at the gear
  EXPECT_EQ(machine->CurrentState(), gear);
  EXPECT_GT(gear->Counter(), 0);
  // and a settle while it still turns leaves the chain where it is
  machine->OnEnter();
  EXPECT_EQ(machine->CurrentState(), gear);
  EXPECT_EQ(turn->CountCalls("CheckGameState"), 0);
  // when the turn has played out, the gear asked for one more pass and the chain went on to the check
  Frame(10);
  EXPECT_TRUE(context->needCheckFalling);
  EXPECT_NE(gear->GetNextState(), nullptr);
  context->needCheckFalling = false;
  machine->OnEnter();
  EXPECT_EQ(turn->CountCalls("CheckGameState"), 1);
}

TEST_F(StableStateMachineTest, AfterTheTurnEndsTheNextSettleStartsAgainAtTheCountdown) {
  Given({"1+eCountdown=3 2 3"});
  machine->OnEnter();
  machine->OnExit();
  machine->OnEnter();
  EXPECT_EQ(Tile(0, 0).PropertyValue(Property::eCountdown), 1);
  EXPECT_EQ(turn->CountCalls("CheckGameState"), 2);
}

TEST_F(StableStateMachineTest, NextStatesOfTheLastAndOfAnErasedStateAreNone) {
  Given({"1"});
  const auto states = machine->States();
  EXPECT_EQ(machine->GetNextState(nullptr), states.front());
  EXPECT_EQ(machine->GetNextState(states[3]), states[4]);
  EXPECT_EQ(machine->GetNextState(states.back()), nullptr);
  machine->Erase(states[4]);
  EXPECT_EQ(machine->GetNextState(states[4]), nullptr);
  EXPECT_EQ(machine->GetNextState(states[3]), states[5]);
}

TEST_F(StableStateMachineTest, TheCheckClearsTheTurnsUfoMarksFromTheWholeGrid) {
  // given UFO marks in view, above it and far below the board
  Given({"1 2 3"});
  for (IntCoord cell : {IntCoord{0, 0}, IntCoord{40, 9}, IntCoord{99, 9}}) Tile(cell.row, cell.col).SetTag(Property::eUFO);
  machine->OnEnter();
  for (IntCoord cell : {IntCoord{0, 0}, IntCoord{40, 9}, IntCoord{99, 9}}) {
    EXPECT_FALSE(Tile(cell.row, cell.col).HasTag(Property::eUFO)) << cell.row << "," << cell.col;
  }
}

namespace {

// A level played turn by turn: the turn machine with the after-shot chain over the runners'
// board. The test plays the play layer's part: it lands each shot where it is told, its settle
// step runs the runners while a pass is needed and reports the first settled frame, and its
// end of turn decides the level, won when no colour bubble and no crystal is left, lost when
// no shot is left.
class LevelPlay {
 public:
  LevelPlay(std::initializer_list<std::string_view> rows, int32_t shots)
      : board(rows), machine(board.context(), std::make_unique<StableStateMachine>(board.context())), shots(shots) {
    BoardContext& context = board.context();
    FakeTurnFlow& turn = board.turn();
    context.remainingbubble = shots;
    board.layer().viewsReportAtOnce = true;
    turn.onFallingMatchUpdate = [this, &context](float) {
      if (!context.needCheckFalling) return;
      bool stable = board.SettleStep();
      context.needCheckFalling = !stable;
      if (stable) machine.OnBoardStableBegan();
    };
    turn.onCheckGameState = [this, &context] {
      turnEnded = true;
      if (!board.play->model->HasAnyBall({BallType::eDarkBlue, BallType::ePurple, BallType::eLightBlue, BallType::eYellw,
                                          BallType::eGreen, BallType::eRed, BallType::eCrystal})) {
        context.gameState = GameStateEnum::eWin;
      } else if (context.remainingbubble == 0) {
        context.gameState = GameStateEnum::eFail;
      } else {
        machine.OnBoardStableEnded();
        return;
      }
      machine.AfterRefreshStable();
    };
  }

  // Fires a ball of `type` that lands at `cell` and plays the turn out; false when the turn has
  // not ended within `frames` frames.
  bool Shoot(const IntCoord& cell, BallType type, int frames = 1200) {
    BoardContext& context = board.context();
    FakeTurnFlow& turn = board.turn();
    turnEnded = false;
    machine.OnShootBegan();
    Frame();  // the ball flies
    if (!turn.landed) return false;
    turn.AddRemainingbubble(-1, false);
    context.shootingDataInLoop.Reset();
    board.play->Land(cell, type);
    context.shootingDataInLoop.hasDeleteBubble = !context.deleteBubbleVec.empty() || !context.collisionBubbleVec.empty();
    context.needCheckFalling = true;
    auto landed = std::move(turn.landed);
    landed();
    for (int i = 0; i < frames && !turnEnded; ++i) Frame();
    // The next turn begins with a frame in the waiting state.
    if (turnEnded && context.gameState == GameStateEnum::eWaiting) Frame();
    return turnEnded;
  }

  GameStateEnum State() { return board.context().gameState; }
  int32_t Score() { return board.layer().score; }
  int32_t ShotsUsed() { return shots - board.context().remainingbubble; }
  TileModel& Tile(int row, int col) { return board.Tile(row, col); }
  bool Waiting() { return machine.CurrentState() == &machine.GetWaitingState(); }
  bool TouchEnabled() { return board.layer().TouchEnabled(); }

  RunnerBoard board;

 private:
  void Frame() {
    board.engine->Step();
    machine.Update(engine::Time::deltaTime());
  }

  StateMachine machine;
  int32_t shots;
  bool turnEnded = false;
};

}  // namespace

TEST(StableStateMachineTurnTest, ALevelIsPlayedToItsWinWithTheBetweenShotChainInEveryTurn) {
  // given three pairs of colours under the ceiling, a ball hanging from the second pair, a
  // countdown ball at 2 and a gear in a ring of rocks
  LevelPlay level({"1 1 2 2 3 3 4+eCountdown=2 eRock eRock eRock eRock", " . . 5 . . . eRock eGear11 eRock",
                   ". . . . . . . eRock eRock"},
                  10);
  auto* rock = level.board.Bubble({0, 7});
  // when the first shot completes the first pair
  ASSERT_TRUE(level.Shoot({1, 0}, BallType::eDarkBlue));
  EXPECT_TRUE(level.Waiting());
  EXPECT_TRUE(level.TouchEnabled());
  EXPECT_EQ(level.Tile(0, 6).PropertyValue(Property::eCountdown), 1);
  EXPECT_EQ(rock->cell, IntCoord(0, 8));  // the gear turned its ring
  // when the second pops the twos and drops the hanging ball, the countdown runs out
  ASSERT_TRUE(level.Shoot({1, 1}, BallType::ePurple));
  EXPECT_EQ(level.Tile(0, 6).TypeId(), BallType::eRock);
  EXPECT_FALSE(level.Tile(1, 2).IsUsed());
  EXPECT_EQ(level.State(), GameStateEnum::eWaiting);
  // when the third pops the last colour, the level is won
  ASSERT_TRUE(level.Shoot({1, 4}, BallType::eLightBlue));
  EXPECT_EQ(level.State(), GameStateEnum::eWin);
  EXPECT_EQ(level.ShotsUsed(), 3);
  EXPECT_EQ(level.Score(), 9 * BubbleScore::BreakBall + BubbleScore::DropBall);
}

TEST(StableStateMachineTurnTest, ALevelIsLostWhenItsShotsRunOutAndWaterSpreadsAfterShotsThatRemoveNothing) {
  // given two shots and a water-covered bubble with dry neighbours
  LevelPlay level({"1 2+eWater 3 4 5 6"}, 2);
  auto wet = [&] {
    int count = 0;
    for (int c = 0; c < 6; ++c) count += level.Tile(0, c).HasProperty(Property::eWater) ? 1 : 0;
    return count;
  };
  // when two shots land without a match
  ASSERT_TRUE(level.Shoot({1, 4}, BallType::eDarkBlue));
  EXPECT_EQ(wet(), 2);
  ASSERT_TRUE(level.Shoot({1, 0}, BallType::eRed));
  // then the level is lost with both shots used and nothing scored
  EXPECT_EQ(level.State(), GameStateEnum::eFail);
  EXPECT_EQ(level.ShotsUsed(), 2);
  EXPECT_EQ(level.Score(), 0);
}
