/*
 * Fills a coin row from its table entry and wires its pay button to the entry's callback with the
 * pack's payid.
 */
#include "screens/shop/Coin.h"

#include <string>

#include "corelib/widgets/UI_EventExtend.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"

namespace qb {

void Coin::Deserialize(const engine::Fields& fields) {
  ShopItemCellView::Deserialize(fields);
  btnPay = fields.ComponentRef<UI_EventExtend>("btnPay");
  tbCoin = fields.ComponentRef<engine::Text>("tbCoin");
  tbPrice = fields.ComponentRef<engine::Text>("tbPrice");
}

void Coin::SetData(RDShopData::ShopData& data) {
  coinData = dynamic_cast<RDShopData::CoinData*>(&data);
  if (!coinData) return;
  if (tbCoin) tbCoin->SetText(std::to_string(coinData->coinNum));
  if (tbPrice) tbPrice->SetText(coinData->price);
  if (!btnPay) return;
  // Assigned rather than added, so a row used again for another pack drops the former click and
  // one tap buys one pack.
  btnPay->OnClick = [click = ClickOf(*coinData, coinData->payid)](const engine::PointerEventData&) { click(); };
}

}  // namespace qb
