/*
 * Turns payment events from the SDK into granted packs. Pay only starts a purchase; the outcome
 * arrives through the static HandlePayment, which forwards it to the live instance. OnPayment then
 * grants the pack and broadcasts success, or goes through Fail, so screens hear one of two refresh
 * events.
 */
#include "services/pay/PaymentLogic.h"

#include "engine/core/Log.h"
#include "services/ads/ADsLogic.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdkListener.h"
#include "services/seams/IServiceWindows.h"
#include "services/tables/RDShopData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
// Opens the reward window with the bought items; it adds them to the record.
void ShowItems(const IUIFormItemGet::Items& items, bool isShop) {
  IServiceWindows* windows = IServiceWindows::Get();
  IUIFormItemGet* window = windows ? windows->PopUpItemGet() : nullptr;
  if (!window) {
    // What was paid for is granted all the same.
    engine::Log::Error("PaymentLogic: the reward window did not open; the items are granted without it");
    IUIFormItemGet::GrantItems(items, IUIFormItemGet::CoinsSource::ePay);
    return;
  }
  window->InitWithItem(items, IUIFormItemGet::CoinsSource::ePay, false, isShop, -1);
}
}  // namespace

void PaymentLogic::Init() {
  // A token of 0 means not subscribed. The check keeps a second Init from adding the handler
  // twice, which would grant each purchase twice.
  if (subscription_ == 0) subscription_ = VantSdkListener::OnPaymentEvent.Add(&PaymentLogic::HandlePayment);
  // Purchases completed before the handler listened (at start-up) are granted now.
  VantSdkListener::CompletedLoadPayData();
}

void PaymentLogic::OnDestroy() {
  if (subscription_ != 0) VantSdkListener::OnPaymentEvent.Remove(subscription_);
  // Back to 0, so that a later Init subscribes again.
  subscription_ = 0;
  Singleton<PaymentLogic>::OnDestroy();
}

void PaymentLogic::Pay(int billingId, bool shop) {
  // Stored before the SDK call, since the payment event carries only a result and an id; Grant
  // reads the flag from here when it opens the window.
  isShop = shop;
  VantSdk::Instance().Pay(billingId);
}

void PaymentLogic::HandlePayment(PaymentResult result, int payId) {
  // An event that arrives when there is no instance is dropped.
  if (PaymentLogic* payment = GetInstance()) payment->OnPayment(result, payId);
}

void PaymentLogic::OnPayment(PaymentResult result, int payId) {
  if (result != PaymentResult::Success) {
    Fail();
    return;
  }
  if (!Grant(payId)) {
    engine::Log::Error("PaymentLogic: no pack has the billing id {}; nothing is granted", payId);
    Fail();
    return;
  }
  UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshPaySucces);
}

void PaymentLogic::Fail() {
  isShop = false;
  UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshPayFail);
}

// Looks up the table, the pack and the record before changing anything, so a false result leaves
// the counters and the record untouched.
bool PaymentLogic::Grant(int payId) {
  RunDataManager* tables = RunDataManager::GetInstance();
  std::shared_ptr<RDShopData> shop = tables ? tables->GetRunDataAsset<RDShopData>() : nullptr;
  RDShopData::ShopData* pack = shop ? shop->GetReward(payId) : nullptr;
  UserManager* record = UserManager::GetInstance();
  if (!pack || !record) return false;
  auto& counters = record->user.gameRecordRef;
  counters.payTimes += 1;
  IUIFormItemGet::Items items;
  // The pack's dynamic type decides its contents: a coin pack becomes a single Golds entry, while
  // a gift pack brings its own item list and may also remove ads.
  if (auto* coins = dynamic_cast<RDShopData::CoinData*>(pack)) {
    counters.payment += coins->iprice;
    items = {{ItemType::Golds, coins->coinNum}};
  } else if (auto* gift = dynamic_cast<RDShopData::GiftData*>(pack)) {
    if (gift->isRemoveAds) {
      // The record changes before the broadcast, so listeners that read it find ads already
      // removed.
      record->IsRemoveAds(true);
      if (ADsLogic* ads = ADsLogic::GetInstance()) ads->CloseBanner();
      UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshPayRemoveAd);
    }
    counters.payment += gift->iprice;
    items = gift->propvec;
  }
  // What was bought is kept even when the reward window never opens or the app dies first.
  record->Save();
  ShowItems(items, isShop);
  CollectData::TrackPay(payId);
  return true;
}

}  // namespace qb
