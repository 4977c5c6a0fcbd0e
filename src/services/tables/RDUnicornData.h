#pragma once
#include <vector>

#include "services/tables/RunDataAsset.h"
#include "services/tables/UnicornAI.h"

namespace qb {

// The race's bot profiles; profile 0 stands for the player.
class RDUnicornData : public RunDataTable<RDUnicornData> {
 public:
  // The profile at idx; an all-empty profile outside the table.
  UnicornAI getTeamAIByIndex(int idx) const;
  // A profile drawn by its weight at the race stage, with r drawn from [1, total): the first
  // profile's chance is (w0 - 1) / (total - 1). A profile without a weight for the stage
  // weighs 0; when the walk picks none, a profile drawn from [1, count), the last one at most.
  // An empty table gives the empty profile.
  UnicornAI getTeamAIByWeight(int stage) const;

  std::vector<UnicornAI> _teamAIVec;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("_teamAIVec", self._teamAIVec);
  }
};

}  // namespace qb
