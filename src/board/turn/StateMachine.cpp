#include "board/turn/StateMachine.h"

#include "board/turn/BoardContext.h"

namespace qb {

StateMachine::StateMachine(BoardContext& board, std::unique_ptr<IStableStateMachine> stableFSM)
    : board_(board), fallingMatchState_(*this, std::move(stableFSM)), waitingState_(*this), shootingState_(*this) {
  ChangeState(&waitingState_);
}

void StateMachine::ChangeState(GameState* target) {
  if (target == nullptr) return;
  // At most one hop per state: links left on a state that is not current can never send the
  // walk round in a circle.
  for (int hops = 0; target->next != nullptr && hops < kStateCount; ++hops) target = target->next;
  if (currentState_ != nullptr) currentState_->OnExit();
  currentState_ = target;
  currentState_->OnEnter();
}

void StateMachine::Update(float dt) {
  if (currentState_ == nullptr) return;
  ChangeState(currentState_->next);
  currentState_->Update(dt);
}

}  // namespace qb
