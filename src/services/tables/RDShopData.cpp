/*
 * Finds packs by billing id and filters the gift packs, returning pointers into the table's own
 * vectors; resizing those vectors invalidates them.
 */
#include "services/tables/RDShopData.h"

#include <algorithm>

#include "services/record/UserManager.h"

namespace qb {

namespace {
// A template because each pack type declares its own payid; ShopData has none.
template <class Pack>
Pack* FindPack(std::vector<Pack>& packs, int payId) {
  auto it = std::find_if(packs.begin(), packs.end(), [payId](const Pack& pack) { return pack.payid == payId; });
  return it == packs.end() ? nullptr : &*it;
}
}  // namespace

RDShopData::ShopData* RDShopData::GetReward(int payId) {
  if (CoinData* coins = FindPack(coinDatas, payId)) return coins;
  return FindPack(giftDatas, payId);
}

RDShopData::GiftData* RDShopData::GetRemoveData(int payId) { return FindPack(giftDatas, payId); }

std::vector<RDShopData::GiftData*> RDShopData::GetGiftDatas() {
  const UserManager* record = UserManager::GetInstance();
  // Without a player record ads count as not removed, so the full list is returned.
  bool adsRemoved = record && record->IsRemoveAds();
  std::vector<GiftData*> packs;
  for (GiftData& pack : giftDatas)
    if (!(adsRemoved && pack.isRemoveAds)) packs.push_back(&pack);
  return packs;
}

}  // namespace qb
