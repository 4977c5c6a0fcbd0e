#pragma once
#include "board/stable/BaseStableState.h"

namespace qb {

// 6th between-shot state: chameleons do nothing between shots; the state hands over.
class ChameleonState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;

 protected:
  void Run() override;
};

}  // namespace qb
