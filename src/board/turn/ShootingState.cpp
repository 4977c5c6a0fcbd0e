#include "board/turn/ShootingState.h"

#include "board/seams/IGameLayer.h"
#include "board/turn/StateMachine.h"

namespace qb {

void ShootingState::OnEnter() {
  GameState::OnEnter();
  IGameLayer& layer = stateMachine.Layer();
  layer.ShootBubble([this] { OnLanded(); });
  layer.SetTouchEnabled(true, StateMachine::kShootLock);
}

void ShootingState::OnShootFail() { next = &stateMachine.GetWaitingState(); }

void ShootingState::OnCollisionByLaser() { next = &stateMachine.GetFallingMatchState(); }

void ShootingState::OnLanded() {
  stateMachine.Layer().SetTouchEnabled(false, StateMachine::kSettleLock);
  next = &stateMachine.GetFallingMatchState();
}

}  // namespace qb
