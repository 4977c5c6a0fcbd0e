/*
 * Fills the ad-removal row with its price and wires its button. The entry is a GiftData like that
 * of a gift row, but the tap is reported under kAds before the purchase callback runs.
 */
#include "screens/shop/RemoveGift.h"

#include "corelib/widgets/UI_EventExtend.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopAnalytics.h"

namespace qb {

void RemoveGift::Deserialize(const engine::Fields& fields) {
  ShopItemCellView::Deserialize(fields);
  btn_pay = fields.ComponentRef<UI_EventExtend>("btn_pay");
  tb = fields.ComponentRef<engine::Text>("tb");
}

void RemoveGift::SetData(RDShopData::ShopData& data) {
  auto* pack = dynamic_cast<RDShopData::GiftData*>(&data);
  if (!pack) return;
  if (tb) tb->SetText(pack->price);
  if (!btn_pay) return;
  btn_pay->OnClick = [click = ClickOf(*pack, pack->payid)](const engine::PointerEventData&) {
    ShopAnalytics::TrackBuy(ShopAnalytics::kShop, ShopAnalytics::kAds);
    click();
  };
}

}  // namespace qb
