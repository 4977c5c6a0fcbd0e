#pragma once
#include "board/stable/BaseStableState.h"

namespace qb {

// 3rd between-shot state: add-step bubbles free to act switch between adding and subtracting.
class AddStepState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;
  // The switch over the rows from the bottom line up to the top visible row.
  void Countdown();
 protected:
  void Run() override;
};

}  // namespace qb
