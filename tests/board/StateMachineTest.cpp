#include "board/turn/StateMachine.h"

#include <gtest/gtest.h>

#include "board/chooser/ProduceBubbleAI.h"
#include "board/fakes/FakeStableStateMachine.h"
#include "board/fakes/PlayBoard.h"
#include "board/rules/GamePlayConfig.h"

using qb::GameState;
using qb::StateMachine;
using qb::testing::FakeGameLayer;
using qb::testing::FakeStableStateMachine;
using qb::testing::FakeTurnFlow;
using qb::testing::PlayBoard;

namespace {
constexpr float kDt = 1 / 60.0f;

struct Turn {
  Turn() : play({"1"}) {
    auto chain = std::make_unique<FakeStableStateMachine>();
    stable = chain.get();
    machine = std::make_unique<StateMachine>(play.context, std::move(chain));
  }
  int Locks(std::string_view tag) const {
    auto it = layer.touchLocks.find(tag);
    return it == layer.touchLocks.end() ? 0 : it->second;
  }

  PlayBoard play;
  FakeGameLayer& layer = play.layer;
  FakeTurnFlow& turn = play.turn;
  FakeStableStateMachine* stable = nullptr;
  std::unique_ptr<StateMachine> machine;
};
}  // namespace

TEST(StateMachineTest, OneTurnRunsFromTheAimBackToWaiting) {
  Turn t;
  ASSERT_EQ(t.machine->CurrentState(), &t.machine->GetWaitingState());
  // The player releases the aim: touch locks at once, the shot starts next frame.
  t.machine->OnShootBegan();
  EXPECT_FALSE(t.layer.TouchEnabled());
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetWaitingState());
  t.machine->Update(kDt);
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetShootingState());
  EXPECT_EQ(t.turn.CountCalls("ShootBubble"), 1);
  EXPECT_EQ(t.Locks(StateMachine::kShootLock), 0) << "released once the ball flies";
  EXPECT_TRUE(t.layer.TouchEnabled());
  // The ball lands: the board settles under its own lock, from the next frame on.
  ASSERT_TRUE(t.turn.landed);
  t.turn.landed();
  EXPECT_EQ(t.Locks(StateMachine::kSettleLock), 1);
  t.machine->Update(kDt);
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetFallingMatchState());
  EXPECT_EQ(t.turn.CountCalls("FallingMatchUpdate"), 1);
  EXPECT_EQ(t.stable->updates, 1);
  EXPECT_FLOAT_EQ(t.stable->lastDt, kDt);
  // The board settles: the chain runs; its check finds the level going on.
  t.machine->OnBoardStableBegan();
  EXPECT_EQ(t.stable->enters, 1);
  t.machine->OnBoardStableEnded();
  EXPECT_EQ(t.stable->exits, 1);
  EXPECT_TRUE(t.layer.TouchEnabled());
  t.machine->Update(kDt);
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetWaitingState());
}

TEST(StateMachineTest, EventsAStateDoesNotListChangeNothing) {
  Turn t;
  // A release without a valid aim while waiting, and settle events before any shot.
  t.machine->OnShootFail();
  t.machine->OnBoardStableBegan();
  t.machine->OnBoardStableEnded();
  t.machine->OnCollisionByLaser();
  t.machine->Update(kDt);
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetWaitingState());
  EXPECT_EQ(t.stable->enters, 0);
  EXPECT_TRUE(t.layer.TouchEnabled());
  EXPECT_TRUE(t.layer.touchLocks.empty()) << "an unlock of a tag without locks stays at zero";
}

TEST(StateMachineTest, AShotWithoutAFlightPathGoesBackToWaitingNextFrame) {
  Turn t;
  t.machine->OnShootBegan();
  // The play layer reports the failure from inside the firing, as it does for an empty path.
  t.machine->Update(kDt);
  ASSERT_EQ(t.machine->CurrentState(), &t.machine->GetShootingState());
  t.machine->OnShootFail();
  EXPECT_EQ(t.machine->GetShootingState().next, &t.machine->GetWaitingState());
  t.machine->Update(kDt);
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetWaitingState());
  EXPECT_TRUE(t.layer.TouchEnabled());
}

TEST(StateMachineTest, ALaserStopsTheShotIntoTheSettle) {
  Turn t;
  t.machine->OnShootBegan();
  t.machine->Update(kDt);
  t.machine->OnCollisionByLaser();
  t.machine->Update(kDt);
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetFallingMatchState());
}

TEST(StateMachineTest, AWinOrLossStopsTheChainAndStaysInTheSettle) {
  Turn t;
  t.machine->OnShootBegan();
  t.machine->Update(kDt);
  t.turn.landed();
  t.machine->Update(kDt);
  t.machine->OnBoardStableBegan();
  t.machine->AfterRefreshStable();
  t.machine->Update(kDt);
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetFallingMatchState());
  EXPECT_EQ(t.stable->exits, 1);
  EXPECT_FALSE(t.layer.TouchEnabled()) << "the settle lock stays for the win or fail sequence";
}

TEST(StateMachineTest, TouchReturnsOnlyWhenEveryTagIsReleased) {
  Turn t;
  t.layer.SetTouchEnabled(false, "GameLayer::shootBubble");
  t.machine->OnShootBegan();
  t.machine->OnShootBegan();  // a second release locks again
  t.machine->Update(kDt);
  EXPECT_EQ(t.Locks(StateMachine::kShootLock), 1);
  t.layer.SetTouchEnabled(true, StateMachine::kShootLock);
  EXPECT_FALSE(t.layer.TouchEnabled()) << "another tag still holds a lock";
  t.layer.SetTouchEnabled(true, "GameLayer::shootBubble");
  EXPECT_TRUE(t.layer.TouchEnabled());
}

TEST(StateMachineTest, ChangeStateLandsOnTheEndOfTheChainOfNextLinks) {
  Turn t;
  t.machine->GetShootingState().next = &t.machine->GetFallingMatchState();
  t.machine->ChangeState(&t.machine->GetShootingState());
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetFallingMatchState());
  EXPECT_EQ(t.turn.CountCalls("ShootBubble"), 0);
  t.machine->ChangeState(nullptr);
  EXPECT_EQ(t.machine->CurrentState(), &t.machine->GetFallingMatchState());
  // Links left in a circle cannot hold the machine.
  t.machine->GetWaitingState().next = &t.machine->GetShootingState();
  t.machine->GetShootingState().next = &t.machine->GetWaitingState();
  t.machine->ChangeState(&t.machine->GetWaitingState());
  EXPECT_NE(t.machine->CurrentState(), nullptr);
}

TEST(StateMachineTest, AutoAttackPlaysOnEnteringWaitAndAsksForAReplayWhenItFindsNoAngle) {
  Turn t;
  int attacks = 0;
  t.machine->autoAttack = [&attacks](qb::BoardContext&) {
    ++attacks;
    return 0;
  };
  qb::GamePlayConfig::attack.enable = true;
  // Without a colour chooser nothing runs.
  t.machine->InitState();
  EXPECT_EQ(attacks, 0);
  // The chooser is wired in by the turn flow; the machine only asks whether there is one.
  qb::ProduceBubbleAI chooser(t.play.context, *t.play.model, t.layer.aim, 0);
  t.play.context.SetProduceBubbleAI(&chooser);
  t.machine->InitState();
  qb::GamePlayConfig::attack.enable = false;
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(t.turn.CountCalls("AutoAttackReplay"), 1);
  // With auto attack off the waiting state only waits.
  t.machine->InitState();
  EXPECT_EQ(attacks, 1);
}
