/*
 * Holds what the single-pack offer windows share. A subclass's Init calls this Init to bind the
 * close button, then compares PackShown with its pack and calls Offer if it matches. Offer makes
 * the pay button buy, fills in the price and reports the show; until it runs, this code gives the
 * pay button no handler.
 */
#include "screens/offers/GiftOfferWindow.h"

#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/WindowExit.h"
#include "screens/shop/ShopAnalytics.h"
#include "services/pay/PaymentLogic.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteRecords.h"
#include "services/tables/RDShopData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

std::optional<int> GiftOfferWindow::PackShown() {
  RemoteConfig* config = RemoteConfig::GetInstance();
  auto record = config ? config->GetRemoteConfig<PackShow>("pack_show") : nullptr;
  // An empty result is not the same as pack 0, which is a real choice, so callers must compare the
  // optional itself and not test a plain number.
  if (!record) return std::nullopt;
  return record->pack;
}

void GiftOfferWindow::ClearUIComponents() {
  all.Reset();
  btn_close.Reset();
  btn_pay.Reset();
  text_price.Reset();
  panel.Reset();
}

void GiftOfferWindow::Deserialize(const engine::Fields& fields) {
  all = fields.ObjectRef("all");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  btn_pay = fields.ComponentRef<UI_EventExtend>("btn_pay");
  text_price = fields.ComponentRef<engine::Text>("text_price");
  panel = fields.ComponentRef<UI_Base>("panel");
}

void GiftOfferWindow::Init() {
  if (btn_close) btn_close->onClick().Add([this] { Exit(); });
}

void GiftOfferWindow::Exit() { WindowExit::Close(this, panel.Get()); }

void GiftOfferWindow::Offer(int payId, std::string_view pack) {
  offeredPayId_ = payId;
  // The handler keeps pack as a view, so the text behind it must live as long as the handler.
  // Assigning OnClick replaces the earlier handler, so a second Offer does not buy twice per tap.
  if (btn_pay)
    btn_pay->OnClick = [payId, pack](const engine::PointerEventData&) {
      ShopAnalytics::TrackBuy(ShopAnalytics::kHome, pack);
      PaymentLogic::GetInstance()->Pay(payId, false);
    };
  RunDataManager* tables = RunDataManager::GetInstance();
  auto shop = tables ? tables->GetRunDataAsset<RDShopData>() : nullptr;
  // Without the pack the layout's price stays.
  if (RDShopData::GiftData* gift = shop ? shop->GetRemoveData(payId) : nullptr)
    if (text_price) text_price->SetText(gift->price);
  ShopAnalytics::TrackShow(ShopAnalytics::kHome, pack);
}

}  // namespace qb
