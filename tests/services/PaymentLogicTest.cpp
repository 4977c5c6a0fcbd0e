/*
 * Drives purchases from the SDK's message to the player record, with fakes for the windows and a
 * recorder for the refresh events. A success message makes the handler look up the pack by its pay
 * id, count the purchase in the record, grant the items and announce the result; failures announce
 * only that. Init has to run before messages are handled, and messages that come earlier wait in a
 * queue. The singletons involved are reset on both sides of each test because they outlive the
 * fixture.
 */
#include "services/pay/PaymentLogic.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "fakes/FakeWindows.h"
#include "fakes/RefreshRecorder.h"
#include "services/ads/ADsLogic.h"
#include "services/tables/RDShopData.h"
#include "services/tables/RunDataManager.h"

using qb::ItemType;
using qb::PaymentLogic;
using qb::RDShopData;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using Source = qb::IUIFormItemGet::CoinsSource;

namespace {

constexpr int kCoinPack = 101;
constexpr int kAdFreePack = 201;
constexpr int kGiftPack = 202;

// The shop with one coin pack and two gift packs, one of which removes ads.
std::shared_ptr<RDShopData> Shop() {
  auto shop = std::make_shared<RDShopData>();
  RDShopData::CoinData coins;
  coins.payid = kCoinPack;
  coins.coinNum = 1200;
  coins.iprice = 5;
  shop->coinDatas.push_back(coins);
  RDShopData::GiftData adFree;
  adFree.payid = kAdFreePack;
  adFree.iprice = 3;
  adFree.isRemoveAds = true;
  // The amounts differ from pack to pack, so a grant taken from the wrong pack shows up in the
  // checks.
  adFree.propvec = {{ItemType::Golds, 300}, {ItemType::VortexBall, 2}};
  shop->giftDatas.push_back(adFree);
  RDShopData::GiftData gift;
  gift.payid = kGiftPack;
  gift.iprice = 8;
  gift.propvec = {{ItemType::LightingBall, 4}};
  shop->giftDatas.push_back(gift);
  return shop;
}

class PaymentLogicTest : public servicestest::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    PaymentLogic::ResetForTests();
    qb::ADsLogic::ResetForTests();
    qb::RunDataManager::ResetForTests();
    // Added after the reset, so the cache holds just this shop and no table document has to be
    // read.
    qb::RunDataManager::GetInstance()->runDataCache.push_back(Shop());
    // An optional, so that the recorder is built only now, after the base set-up and the resets,
    // and not along with the fixture's members.
    recorder.emplace();
  }
  void TearDown() override {
    PaymentLogic::ResetForTests();
    qb::ADsLogic::ResetForTests();
    qb::RunDataManager::ResetForTests();
    RecordTest::TearDown();
  }
  static PaymentLogic& Payment() { return *PaymentLogic::GetInstance(); }
  // The SDK reports the end of a purchase.
  static void Paid(int payId) { qb::VantSdkListener::Handle("onPaymentSuccess", std::to_string(payId)); }

  servicestest::FakeWindows windows;
  std::optional<servicestest::RefreshRecorder> recorder;
};

}  // namespace

TEST_F(PaymentLogicTest, ACoinPackCountsThePurchaseAndGrantsItsCoinsThroughTheRewardWindow) {
  Payment().Init();
  Payment().Pay(kCoinPack, true);
  EXPECT_THAT(fake->CallLines(), Contains("pay(101)"));
  // Read before the purchase because the check is on the increase, whatever balance a new record
  // starts with.
  int golds = Manager().GetItemCount(ItemType::Golds);
  Paid(kCoinPack);
  EXPECT_EQ(User().gameRecordRef.payTimes, 1);
  // The total grows by the pack's iprice, here 0 + 5, and not by its coin number.
  EXPECT_EQ(User().gameRecordRef.payment, 5);
  EXPECT_EQ(Manager().GetItemCount(ItemType::Golds), golds + 1200);
  ASSERT_EQ(windows.itemGet.opened.size(), 1u);
  const auto& opened = windows.itemGet.opened[0];
  EXPECT_THAT(opened.items, ElementsAre(Pair(ItemType::Golds, 1200)));
  EXPECT_EQ(opened.source, Source::ePay);
  EXPECT_FALSE(opened.isTask);
  EXPECT_TRUE(opened.isShop);
  EXPECT_EQ(opened.ranking, -1);
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshPaySucces"));
  EXPECT_THAT(TakeAnalytics(), Contains("trackEventToZel(purchase, counts,1,level,1,payid,101,payment,5)"));
  // the grant is saved for the next run
  ASSERT_TRUE(Saved());
  EXPECT_EQ(Saved()->gameRecordRef.payTimes, 1);
}

TEST_F(PaymentLogicTest, AnAdRemovalPackIsSavedBeforeTheRewardWindowOpens) {
  Payment().Init();
  qb::ADsLogic::GetInstance()->Init();
  std::optional<qb::UserRef> savedAtOpening;
  // Copies the saved record at the moment the window opens. A check made after Paid() returns
  // couldn't tell whether the save came before or after the window.
  windows.itemGet.onOpen = [&] { savedAtOpening = Saved(); };
  // Drops the calls made by the two Init calls, so that closeBanner() can only come from the
  // purchase.
  fake->calls.clear();
  // No Pay() comes first: the SDK's message alone is enough for the grant.
  Paid(kAdFreePack);
  EXPECT_TRUE(Manager().IsRemoveAds());
  EXPECT_THAT(fake->CallLines(), Contains("closeBanner()"));
  // The order matters: listeners hear that ads are gone before they hear that the purchase
  // succeeded.
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshPayRemoveAd", "RefreshPaySucces"));
  ASSERT_TRUE(savedAtOpening);
  EXPECT_TRUE(savedAtOpening->isRemoveAds);
  EXPECT_EQ(savedAtOpening->gameRecordRef.payTimes, 1);
  EXPECT_EQ(savedAtOpening->gameRecordRef.payment, 3);
  ASSERT_EQ(windows.itemGet.opened.size(), 1u);
  EXPECT_THAT(windows.itemGet.opened[0].items, ElementsAre(Pair(ItemType::Golds, 300), Pair(ItemType::VortexBall, 2)));
  // ads are refused from now on
  fake->calls.clear();
  qb::ADsLogic::GetInstance()->ShowBanner(4);
  qb::ADsLogic::GetInstance()->ShowFullAd(qb::CollectData::InterVideoType::eLevelWin, "passlevel");
  EXPECT_THAT(fake->CallLines(), IsEmpty());
}

TEST_F(PaymentLogicTest, APlainGiftPackLeavesAdsAloneAndWithoutTheWindowIsGrantedAllTheSame) {
  Payment().Init();
  // The coins and boosters normally arrive by way of the reward window. If it can't open, the
  // handler still has to grant them, or the player would pay for nothing.
  windows.failItemGet = true;
  int boosters = Manager().GetItemCount(ItemType::LightingBall);
  Paid(kGiftPack);
  EXPECT_FALSE(Manager().IsRemoveAds());
  // The call list wasn't cleared in this test, so this covers Init as well as the purchase.
  EXPECT_THAT(fake->CallLines(), Not(Contains("closeBanner()")));
  EXPECT_EQ(Manager().GetItemCount(ItemType::LightingBall), boosters + 4);
  EXPECT_EQ(User().gameRecordRef.payment, 8);
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshPaySucces"));
}

TEST_F(PaymentLogicTest, FailuresAndUnknownPacksGrantNothingAndReportAFailure) {
  Payment().Init();
  Payment().Pay(kCoinPack, true);
  for (const char* message : {"onPaymentFail", "onPaymentCanceled"}) {
    SCOPED_TRACE(message);
    qb::VantSdkListener::Handle(message, "101");
    // Pay() was given true above, yet the flag has to be down once the purchase has failed or been
    // cancelled.
    EXPECT_FALSE(Payment().IsShop());
  }
  qb::VantSdkListener::Handle("onPaymentSystemError", "");
  // The payment succeeded, but 999 is in neither list of the shop, so there is nothing to grant
  // and it counts as a failure.
  Paid(999);
  // One event for each message: fail, cancel, system error and the unknown pack.
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshPayFail", "RefreshPayFail", "RefreshPayFail", "RefreshPayFail"));
  EXPECT_EQ(User().gameRecordRef.payTimes, 0);
  EXPECT_THAT(windows.itemGet.opened, IsEmpty());
}

TEST_F(PaymentLogicTest, PurchasesCompletedBeforeStartUpAreGrantedWhenTheHandlerListens) {
  // Nothing listens yet, so the message is held back and the record stays unchanged until Init.
  Paid(kCoinPack);
  EXPECT_EQ(User().gameRecordRef.payTimes, 0);
  Payment().Init();
  EXPECT_EQ(User().gameRecordRef.payTimes, 1);
  EXPECT_EQ(windows.itemGet.opened.size(), 1u);
  // the queue is taken once
  Payment().Init();
  // Replaying the queue, or handling it twice, would make this 2.
  EXPECT_EQ(User().gameRecordRef.payTimes, 1);
}
