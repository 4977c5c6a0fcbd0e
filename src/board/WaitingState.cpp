/*
 * Fires an automatic shot on entry when the configuration, the layer and the hook all allow it;
 * once a shot begins, selects the shooting state and locks touch.
 */
#include "board/WaitingState.h"

#include "board/GamePlayConfig.h"
#include "board/IGameLayer.h"
#include "board/StateMachine.h"

namespace qb {

void WaitingState::OnEnter() {
  GameState::OnEnter();
  IGameLayer& layer = stateMachine.Layer();
  if (!GamePlayConfig::attack.enable || layer.produceBubbleAI() == nullptr || !stateMachine.autoAttack) return;
  // A result of 0 from the hook triggers the layer's replay instead.
  if (stateMachine.autoAttack(layer) == 0) layer.AutoAttackReplay();
}

void WaitingState::OnShootBegan() {
  next = &stateMachine.GetShootingState();
  stateMachine.Layer().SetTouchEnabled(false, StateMachine::kShootLock);
}

}  // namespace qb
