#pragma once
#include "engine/core/Object.h"
#include "screens/shop/ShopItemCellView.h"

namespace engine {
class Text;
}

namespace qb {

class UI_EventExtend;

// The ad-removal pack: its price; a tap reports the purchase attempt and buys it.
class RemoveGift : public ShopItemCellView {
 public:
  void SetData(RDShopData::ShopData& data) override;

  engine::Handle<UI_EventExtend> btn_pay;
  engine::Handle<engine::Text> tb;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
