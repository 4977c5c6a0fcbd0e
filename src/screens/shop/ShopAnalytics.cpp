/*
 * Builds the comma-separated report texts and sends them through CollectData::TrackNoAds.
 */
#include "screens/shop/ShopAnalytics.h"

#include <fmt/format.h>

#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"

namespace qb {

void ShopAnalytics::TrackShow(std::string_view place, std::string_view pack) {
  CollectData::TrackNoAds(fmt::format("show,{},pack,{}", place, pack));
}

void ShopAnalytics::TrackBuy(std::string_view place, std::string_view pack) {
  const UserManager* record = UserManager::GetInstance();
  // Level 0 stands in when there is no record; at top level 12 an ad-removal tap in the shop sends
  // "buy_type,shop,level,12,pack,ads".
  int top = record ? record->GetTopLevelId() : 0;
  CollectData::TrackNoAds(fmt::format("buy_type,{},level,{},pack,{}", place, top, pack));
}

void ShopAnalytics::TrackShopShown() {
  const UserManager* record = UserManager::GetInstance();
  // Without a record, ads count as still on, so both packs are reported.
  if (!record || !record->IsRemoveAds()) TrackShow(kShop, kAds);
  TrackShow(kShop, kSuperPack);
}

}  // namespace qb
