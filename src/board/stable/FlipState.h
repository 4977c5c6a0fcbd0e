#pragma once
#include "board/stable/BaseStableState.h"

namespace qb {

// 12th between-shot state: every flip cover of the board opens or closes, switching the laser
// under it on or off.
class FlipState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;
  // Over every row from the bottom line up to the ceiling.
  void Flip();
 protected:
  void Run() override;
};

}  // namespace qb
