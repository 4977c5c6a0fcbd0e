#pragma once
#include "board/stable/BaseStableState.h"

namespace qb {

// 13th between-shot state: every cloak of the board shows or hides its bubble.
class CloakState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;
  // Over every row from the bottom line up to the ceiling.
  void Countdown();
 protected:
  void Run() override;
};

}  // namespace qb
