#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "services/record/ItemType.h"
#include "services/tables/RunDataAsset.h"
#include "services/tables/SpriteRef.h"

namespace qb {

// The shop's packs: gift packs (items, some of which remove ads) and coin packs, each sold
// under a billing id that no other pack shares.
class RDShopData : public RunDataTable<RDShopData> {
 public:
  struct ShopData {
    virtual ~ShopData() = default;
    // Set by the shop screens.
    std::function<void(int32_t)> onClickCallBack;
  };
  struct GiftData : ShopData {
    SpriteRef icon;
    int32_t payid = 0;                                  // billing id
    std::string price;                                  // the shown price
    std::string name;                                   // a localisation term
    int32_t iprice = 0;                                 // the price as a number, summed into the player's spending
    std::vector<std::pair<ItemType, int32_t>> propvec;  // the contents
    std::string payversion;
    engine::Color titleTextColor;
    engine::Color titleEdgeColor;
    engine::Color propTextColor;
    engine::Color propEdgeColor;
    bool isRemoveAds = false;  // buying it removes advertisements

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("icon", self.icon);
      visit("payid", self.payid);
      visit("price", self.price);
      visit("name", self.name);
      visit("iprice", self.iprice);
      visit("propvec", self.propvec);
      visit("payversion", self.payversion);
      visit("titleTextColor", self.titleTextColor);
      visit("titleEdgeColor", self.titleEdgeColor);
      visit("propTextColor", self.propTextColor);
      visit("propEdgeColor", self.propEdgeColor);
      visit("isRemoveAds", self.isRemoveAds);
    }
  };
  struct CoinData : ShopData {
    int32_t payid = 0;
    std::string price;
    int32_t coinNum = 0;  // coins granted
    int32_t iprice = 0;
    std::string payversion;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
      visit("payid", self.payid);
      visit("price", self.price);
      visit("coinNum", self.coinNum);
      visit("iprice", self.iprice);
      visit("payversion", self.payversion);
    }
  };

  // The pack sold under payId: coin packs are searched first, then gift packs; none when no
  // pack has it.
  ShopData* GetReward(int payId);
  // The gift pack sold under payId, or none.
  GiftData* GetRemoveData(int payId);
  // The gift packs in table order, without those that remove ads once the player owns ad
  // removal.
  std::vector<GiftData*> GetGiftDatas();

  std::vector<GiftData> giftDatas;
  std::vector<CoinData> coinDatas;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("giftDatas", self.giftDatas);
    visit("coinDatas", self.coinDatas);
  }
};

}  // namespace qb
