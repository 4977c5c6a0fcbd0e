/*
 * Waits for a shot and, under auto attack, tries one on entry. A result of 0 asks for a replay; -1
 * and 1 need nothing more.
 */
#include "board/turn/WaitingState.h"

#include "board/rules/GamePlayConfig.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "board/turn/StateMachine.h"

namespace qb {

void WaitingState::OnEnter() {
  // Clears `next` before the attack runs, so a switch asked for meanwhile is kept.
  GameState::OnEnter();
  BoardContext& board = stateMachine.Board();
  if (!GamePlayConfig::attack.enable || board.produceBubbleAI() == nullptr || !stateMachine.autoAttack) return;
  if (stateMachine.autoAttack(board) == 0) board.turn.AutoAttackReplay();
}

void WaitingState::OnShootBegan() {
  next = &stateMachine.GetShootingState();
  stateMachine.Board().layer.SetTouchEnabled(false, StateMachine::kShootLock);
}

}  // namespace qb
