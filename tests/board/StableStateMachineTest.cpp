#include "board/StableStateMachine.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "board/AddStepState.h"
#include "board/ArcheryState.h"
#include "board/ChameleonState.h"
#include "board/CheckState.h"
#include "board/ChompyState.h"
#include "board/CloakState.h"
#include "board/CountdownState.h"
#include "board/FlipState.h"
#include "board/GearState.h"
#include "board/GoldFlyState.h"
#include "board/PitcherState.h"
#include "board/PrismState.h"
#include "board/TornadoState.h"
#include "board/WaterSpreadState.h"
#include "board/ChainFixture.h"

using namespace qb;
using qb::testing::ChainTest;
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
  EXPECT_EQ(layer->CountCalls("CheckGameState"), 1);
  EXPECT_EQ(machine->CurrentState(), machine->States().back());
  EXPECT_FALSE(layer->needCheckFalling);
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
  EXPECT_EQ(layer->CountCalls("CheckGameState"), 0);
  // when the turn has played out, the gear asked for one more pass and the chain went on to the check
  Frame(10);
  EXPECT_TRUE(layer->needCheckFalling);
  EXPECT_NE(gear->GetNextState(), nullptr);
  layer->needCheckFalling = false;
  machine->OnEnter();
  EXPECT_EQ(layer->CountCalls("CheckGameState"), 1);
}

TEST_F(StableStateMachineTest, AfterTheTurnEndsTheNextSettleStartsAgainAtTheCountdown) {
  Given({"1+eCountdown=3 2 3"});
  machine->OnEnter();
  machine->OnExit();
  machine->OnEnter();
  EXPECT_EQ(Tile(0, 0).PropertyValue(Property::eCountdown), 1);
  EXPECT_EQ(layer->CountCalls("CheckGameState"), 2);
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
