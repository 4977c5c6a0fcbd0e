#include "board/turn/WaitingState.h"

#include "board/rules/GamePlayConfig.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/StateMachine.h"

namespace qb {

void WaitingState::OnEnter() {
  GameState::OnEnter();
  IGameLayer& layer = stateMachine.Layer();
  if (!GamePlayConfig::attack.enable || layer.produceBubbleAI() == nullptr || !stateMachine.autoAttack) return;
  if (stateMachine.autoAttack(layer) == 0) layer.AutoAttackReplay();
}

void WaitingState::OnShootBegan() {
  next = &stateMachine.GetShootingState();
  stateMachine.Layer().SetTouchEnabled(false, StateMachine::kShootLock);
}

}  // namespace qb
