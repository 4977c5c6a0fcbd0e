/*
 * Runs the board after a shot: each frame it steps the settle work first, then the after-shot
 * chain, so a chain started by this frame's settle is updated in the same frame. A level that goes
 * on links back to waiting.
 */
#include "board/turn/FallingMatchState.h"

#include <stdexcept>

#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "board/turn/StateMachine.h"

namespace qb {

FallingMatchState::FallingMatchState(StateMachine& stateMachine, std::unique_ptr<IStableStateMachine> stableFSM)
    : GameState(stateMachine), stableFSM_(std::move(stableFSM)) {
  // Tests the member, since the parameter has been moved from by now.
  if (!stableFSM_) throw std::invalid_argument("FallingMatchState: no after-shot state machine");
}

void FallingMatchState::Update(float dt) {
  stateMachine.Board().turn.FallingMatchUpdate(dt);
  stableFSM_->Update(dt);
}

void FallingMatchState::OnBoardStableBegan() { stableFSM_->OnEnter(); }

void FallingMatchState::OnBoardStableEnded() {
  next = &stateMachine.GetWaitingState();
  stableFSM_->OnExit();
  stateMachine.Board().layer.SetTouchEnabled(true, StateMachine::kSettleLock);
}

void FallingMatchState::AfterRefreshStable() { stableFSM_->OnExit(); }

}  // namespace qb
