#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "services/record/ItemType.h"

namespace qb {

// The reward window. For each item in order it reports a Golds gain under the source's name and
// adds the item to the player record (no refresh events), saving after the last one; then it
// shows the items.
class IUIFormItemGet {
 public:
  enum class CoinsSource { eNull = 0, eDailyTask = 1, ePay = 2, eLevelGift = 3, eCdKey = 4, eRace = 5, eDrill = 6, eRoundRobin = 7 };
  using Items = std::vector<std::pair<ItemType, int32_t>>;

  virtual ~IUIFormItemGet() = default;
  virtual void InitWithItem(const Items& items, CoinsSource coinsSource, bool isTask, bool isShop,
                            int32_t roundRobinRanking) = 0;
};

}  // namespace qb
