#pragma once
#include "board/stable/BaseStableState.h"

namespace qb {

// The last between-shot state: clears this turn's UFO marks from the whole grid and hands the
// turn back to the play layer, whose end of turn (or win or loss) leaves the chain through
// OnExit. Having no successor, it never hands over.
class CheckState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;

  void CheckGame();

 protected:
  void Run() override { CheckGame(); }
};

}  // namespace qb
