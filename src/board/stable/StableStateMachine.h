#pragma once
#include <memory>
#include <vector>

#include "board/stable/BaseStableState.h"
#include "board/turn/IStableStateMachine.h"

namespace qb {

class BoardContext;

// The between-shot chain: 14 states in a fixed order (countdown, water spread, add-step swap,
// archery, gear, chameleon, gold-fly, prism, tornado, pitcher, chompy, flip, cloak, check).
// Each settled board enters the chain at the state after the current one; instant states run
// back to back in that one call, an animating state with work pauses it until its animations
// have ended and the board has settled again. The check hands the turn back to the play layer,
// whose end of turn (or win or loss) leaves the chain idle through OnExit.
class StableStateMachine : public IStableStateMachine {
 public:
  explicit StableStateMachine(BoardContext& board);
  ~StableStateMachine() override;

  // Resumes after the current state, or starts at the first one when idle.
  void OnEnter() override;
  void OnExit() override;
  void Update(float dt) override;
  // Enters target and every successor that hands over at once.
  void Change(BaseStableState* target);
  // The state after `state` in the chain (the first for none); none after the last one or for
  // a state not in the chain.
  BaseStableState* GetNextState(const BaseStableState* state) const;
  void Erase(const BaseStableState* state);

  BoardContext& Board() const { return board; }
  BaseStableState* CurrentState() const { return currentState; }
  const std::vector<BaseStableState*>& States() const { return states; }

 private:
  BoardContext& board;
  std::vector<std::unique_ptr<BaseStableState>> owned;
  // The chain in order; Erase takes a state out, its object stays owned.
  std::vector<BaseStableState*> states;
  BaseStableState* currentState = nullptr;
};

}  // namespace qb
