#pragma once
#include <vector>

#include "board/stable/BaseStableState.h"
#include "foundation/HashSet.h"

namespace qb {

// 2nd between-shot state: after a shot that removed nothing, every connected group of
// water-covered bubbles in view floods one more neighbouring colour bubble, drawn with the
// level's random stream.
class WaterSpreadState : public BaseStableState {
 public:
  // One connected group of water cells and the dry colour bubbles next to it.
  struct Group {
    HashSet<IntCoord> waters;
    // Candidates with repeats, in the order found.
    std::vector<IntCoord> arrounds;
  };

  using BaseStableState::BaseStableState;

  // The groups of the visible rows, in creation order.
  std::vector<Group> FindGroup() const;

 protected:
  void Run() override;

 private:
  void Flood(const IntCoord& cell, Group& group) const;
  void Wet(const IntCoord& cell);
};

}  // namespace qb
