/*
 * Wires the row's button to the entry's callback with kMoreId in place of a payid, which lets the
 * list tell this tap from a purchase.
 */
#include "screens/shop/More.h"

#include "corelib/widgets/UI_EventExtend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"

namespace qb {

void More::Deserialize(const engine::Fields& fields) {
  ShopItemCellView::Deserialize(fields);
  btnMore = fields.ComponentRef<engine::Button>("btnMore");
}

void More::SetData(RDShopData::ShopData& data) {
  if (!btnMore) return;
  auto* extend = btnMore->gameObject()->GetComponent<UI_EventExtend>();
  if (!extend) return;
  extend->OnClick = [click = ClickOf(data, kMoreId)](const engine::PointerEventData&) { click(); };
}

}  // namespace qb
