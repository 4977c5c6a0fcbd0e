#pragma once
#include "engine/core/Object.h"
#include "screens/shop/ShopItemCellView.h"

namespace engine {
class Text;
}

namespace qb {

class UI_EventExtend;

// A coin pack: the coins and the price; a tap buys it.
class Coin : public ShopItemCellView {
 public:
  void SetData(RDShopData::ShopData& data) override;

  engine::Handle<UI_EventExtend> btnPay;
  engine::Handle<engine::Text> tbCoin, tbPrice;
  RDShopData::CoinData* coinData = nullptr;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
