#pragma once
#include "engine/core/Object.h"
#include "screens/shop/ShopItemCellView.h"

namespace engine {
class Image;
class Text;
}

namespace qb {

class UI_EventExtend;

// A gift pack: its picture, its name, its coins and boosters, one label per item kind, and the
// price; a tap reports the purchase attempt and buys it.
class Gift : public ShopItemCellView {
 public:
  void SetData(RDShopData::ShopData& data) override;
  // The label that shows an item kind's count; none for kinds a gift row does not show.
  engine::Text* LabelOf(ItemType type) const;

  engine::Handle<UI_EventExtend> btnPay;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> tbCoin, tb_props1, tb_props2, tb_props3, tb_props4, tbPackName, tbPrice;
  RDShopData::GiftData* giftData = nullptr;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
