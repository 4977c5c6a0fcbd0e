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

  // The source's name in the coin analytics ("" for eNull and values outside the list).
  static const char* CoinsSourceName(CoinsSource source);
  // What the window does with the items before it shows them: each Golds gain reported under
  // the source's name, each item added to the player record, saved after the last.
  static void GrantItems(const Items& items, CoinsSource coinsSource);

  virtual void InitWithItem(const Items& items, CoinsSource coinsSource, bool isTask, bool isShop,
                            int32_t roundRobinRanking) = 0;
};

}  // namespace qb
