#pragma once
#include "engine/core/Object.h"
#include "screens/shop/ShopItemCellView.h"

namespace engine {
class Button;
}

namespace qb {

// The row that opens the whole list of coin packs.
class More : public ShopItemCellView {
 public:
  static constexpr int32_t kMoreId = -1;

  void SetData(RDShopData::ShopData& data) override;

  engine::Handle<engine::Button> btnMore;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
