#pragma once
#include "board/stable/BaseStableState.h"

namespace qb {

// 4th between-shot state: spinning archers free to act turn one direction, clockwise or back.
class ArcheryState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;
  // The turn over the rows from the bottom line up to the top visible row.
  void Active();
 protected:
  void Run() override;
};

}  // namespace qb
