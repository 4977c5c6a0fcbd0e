/*
 * Offers the super pack after the base Init; a missing record compares unequal too and leaves only
 * the close button bound.
 */
#include "screens/offers/UIFormSpecialGift.h"

#include "engine/core/Log.h"
#include "screens/shop/ShopAnalytics.h"

namespace qb {

void UIFormSpecialGift::Init() {
  GiftOfferWindow::Init();
  if (PackShown() != kSuperPack) {
    engine::Log::Info("[ UIFormSpecialGift:]the super pack is not pushed now; nothing is offered");
    return;
  }
  Offer(kSuperPackPayId, ShopAnalytics::kSuperPack);
}

}  // namespace qb
