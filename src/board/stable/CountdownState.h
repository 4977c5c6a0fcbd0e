#pragma once
#include "board/stable/BaseStableState.h"

namespace qb {

// 1st between-shot state: every countdown cover in the visible rows ticks; one that runs out
// turns its bubble into a plain rock.
class CountdownState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;

 protected:
  void Run() override;
};

}  // namespace qb
