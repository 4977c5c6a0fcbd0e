#pragma once
#include "services/record/ItemType.h"

namespace qb {

// The player-record values the analytics events report; the player record implements it.
class IAnalyticsRecord {
 public:
  virtual ~IAnalyticsRecord() = default;
  virtual int GetItemCount(ItemType id) const = 0;
  virtual int GetTopLevelId() const = 0;
  // Levels passed today.
  virtual int PasslevelCount() const = 0;
  // Successful purchases, and the sum of the bought packs' prices.
  virtual int PayTimes() const = 0;
  virtual int Payment() const = 0;
};

}  // namespace qb
