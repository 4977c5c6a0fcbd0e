#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "services/tables/RunDataAsset.h"
#include "services/tables/SpriteRef.h"

namespace qb {

// The daily challenge's table.
class RDChallengeData : public RunDataTable<RDChallengeData> {
 public:
  // The three trophies.
  struct Reward {
    SpriteRef reward1;
    SpriteRef reward2;
    SpriteRef reward3;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("reward1", self.reward1);
      visit("reward2", self.reward2);
      visit("reward3", self.reward3);
    }
  };

  int32_t openLevel = 0;                // top level from which the challenge opens
  std::map<int32_t, std::string> data;  // month number (1..12) -> term of the month's name
  Reward reward;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("openLevel", self.openLevel);
    visit("data", self.data);
    visit("reward", self.reward);
  }
};

}  // namespace qb
