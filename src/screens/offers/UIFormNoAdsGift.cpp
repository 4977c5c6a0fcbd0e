/*
 * Picks the pack to sell from PackShown once the base Init has bound the close button. Only the
 * ad-removal branch goes on to listen for the refresh event that runs Exit.
 */
#include "screens/offers/UIFormNoAdsGift.h"

#include <string>

#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "screens/shop/ShopAnalytics.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

void UIFormNoAdsGift::Init() {
  GiftOfferWindow::Init();
  std::optional<int> pack = PackShown();
  if (pack == kSuperPack) {
    Offer(kSuperPackPayId, ShopAnalytics::kSuperPack);
    return;
  }
  // An empty optional differs from both packs, so a missing record ends here too, as does an
  // unknown number.
  if (pack != kRemoveAdsPack) {
    engine::Log::Info("[ UIFormNoAdsGift:]no pack is pushed now; nothing is offered");
    return;
  }
  Offer(kRemoveAdsPayId, ShopAnalytics::kAds);
  UI_Manager* manager = UI_Manager::Existing();
  if (manager && btn_pay)
    manager->RegisterRefreshEvent(btn_pay->gameObject(), [this](const std::string&) { Exit(); },
                                  UI_Base_EventName::RefreshPayRemoveAd);
}

}  // namespace qb
