/*
 * Swaps the two add-step types through TurnBalls; counter stays 0, so OnEnter hands over in the
 * same call.
 */
#include "board/stable/AddStepState.h"

namespace qb {

void AddStepState::Run() { Countdown(); }

void AddStepState::Countdown() {
  TurnBalls(
      [](BallType type) {
        if (type == BallType::eAddStepAdd) return BallType::eAddStepSub;
        if (type == BallType::eAddStepSub) return BallType::eAddStepAdd;
        return BallType::eNull;
      },
      &ITileNode::Trans);
}

}  // namespace qb
