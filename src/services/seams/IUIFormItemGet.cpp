/*
 * Reports and stores a list of rewards, naming the source of coin gains through a fixed table.
 */
#include "services/seams/IUIFormItemGet.h"

#include <array>

#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"

namespace qb {

const char* IUIFormItemGet::CoinsSourceName(CoinsSource source) {
  static constexpr std::array<const char*, 8> kNames{"",          "daily_task",  "pay_coins",  "level_pack",
                                                     "code_coins", "race_coins", "drill_coins", "weekly_coins"};
  // A negative value wraps to a huge size_t, so the single upper-bound test refuses it too.
  auto index = static_cast<size_t>(source);
  return index < kNames.size() ? kNames[index] : "";
}

void IUIFormItemGet::GrantItems(const Items& items, CoinsSource coinsSource) {
  UserManager* record = UserManager::GetInstance();
  if (!record) return;
  std::string source = CoinsSourceName(coinsSource);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& [item, count] = items[i];
    if (item == ItemType::Golds && !source.empty()) CollectData::TrackCoins(source, count);
    // With three items i + 1 == 3 holds only at i = 2, so the list costs one save.
    record->AddItemCount(item, count, false, i + 1 == items.size(), false);
  }
}

}  // namespace qb
