/*
 * Fires on entry and turns the shot's result into the next state: waiting after a failed shot,
 * settling after a landing or a laser hit.
 */
#include "board/turn/ShootingState.h"

#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "board/turn/StateMachine.h"

namespace qb {

void ShootingState::OnEnter() {
  // Must come first: it clears `next`, which ShootBubble may set before it returns.
  GameState::OnEnter();
  BoardContext& board = stateMachine.Board();
  board.turn.ShootBubble([this] { OnLanded(); });
  board.layer.SetTouchEnabled(true, StateMachine::kShootLock);
}

void ShootingState::OnShootFail() { next = &stateMachine.GetWaitingState(); }

void ShootingState::OnCollisionByLaser() { next = &stateMachine.GetFallingMatchState(); }

void ShootingState::OnLanded() {
  stateMachine.Board().layer.SetTouchEnabled(false, StateMachine::kSettleLock);
  next = &stateMachine.GetFallingMatchState();
}

}  // namespace qb
