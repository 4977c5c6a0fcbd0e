/*
 * Fills a gift row from its table entry. SetData casts the entry, sends each item count to the
 * label that LabelOf picks, and sets the picture, name and price. It then wires the pay button,
 * whose tap reports first and calls the entry's callback second.
 */
#include "screens/shop/Gift.h"

#include <string>

#include "corelib/widgets/UI_EventExtend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopAnalytics.h"

namespace qb {

void Gift::Deserialize(const engine::Fields& fields) {
  ShopItemCellView::Deserialize(fields);
  btnPay = fields.ComponentRef<UI_EventExtend>("btnPay");
  icon = fields.ComponentRef<engine::Image>("icon");
  tbCoin = fields.ComponentRef<engine::Text>("tbCoin");
  tb_props1 = fields.ComponentRef<engine::Text>("tb_props1");
  tb_props2 = fields.ComponentRef<engine::Text>("tb_props2");
  tb_props3 = fields.ComponentRef<engine::Text>("tb_props3");
  tb_props4 = fields.ComponentRef<engine::Text>("tb_props4");
  tbPackName = fields.ComponentRef<engine::Text>("tbPackName");
  tbPrice = fields.ComponentRef<engine::Text>("tbPrice");
}

// The label numbers do not follow the order of the kinds, so the pairing lives here alone: a
// VortexBall count of 3 puts "3" in tb_props4. A kind without a label returns null, and SetData
// skips it.
engine::Text* Gift::LabelOf(ItemType type) const {
  switch (type) {
    case ItemType::Golds: return tbCoin.Get();
    case ItemType::VortexBall: return tb_props4.Get();
    case ItemType::AddThreeBall: return tb_props1.Get();
    case ItemType::LightingBall: return tb_props3.Get();
    case ItemType::ColourfulBall: return tb_props2.Get();
    default: return nullptr;
  }
}

void Gift::SetData(RDShopData::ShopData& data) {
  giftData = dynamic_cast<RDShopData::GiftData*>(&data);
  if (!giftData) return;
  // A recycled row takes the picture of the pack it now shows; a missing sprite keeps the old one.
  if (auto picture = giftData->icon.Get(); picture && icon) icon->SetSprite(std::move(picture));
  for (const auto& [type, count] : giftData->propvec)
    if (engine::Text* label = LabelOf(type)) label->SetText(std::to_string(count));
  if (tbPackName) {
    engine::GameObject* name = tbPackName->gameObject();
    // The name is a localization term, not plain text. An existing Localize is reused, so a row
    // filled again does not collect a second one.
    auto* term = name->GetComponent<engine::Localize>();
    (term ? term : name->AddComponent<engine::Localize>())->SetTerm(giftData->name);
  }
  if (tbPrice) tbPrice->SetText(giftData->price);
  if (!btnPay) return;
  btnPay->OnClick = [click = ClickOf(*giftData, giftData->payid)](const engine::PointerEventData&) {
    ShopAnalytics::TrackBuy(ShopAnalytics::kShop, ShopAnalytics::kSuperPack);
    click();
  };
}

}  // namespace qb
