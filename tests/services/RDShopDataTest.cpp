/*
 * Checks how the shop table finds packs by billing id and which gift packs it offers. The lookups
 * return pointers into the table's own lists, and the gift list depends on the ad-removal flag in
 * UserManager, which is why that singleton is reset around each test.
 */
#include <gmock/gmock.h>

#include "engine/EngineFixture.h"
#include "services/record/UserManager.h"
#include "services/tables/RDShopData.h"

using qb::RDShopData;

namespace {
class RDShopDataTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    qb::UserManager::ResetForTests();
    // Id 7 is in both lists on purpose, so that the order of the search becomes visible.
    shop.coinDatas = {Coin(1, 500), Coin(7, 900)};
    shop.giftDatas = {Gift(7, false), Gift(8, true), Gift(9, false)};
  }
  void TearDown() override {
    qb::UserManager::ResetForTests();
    EngineTest::TearDown();
  }
  static RDShopData::CoinData Coin(int payid, int coins) {
    RDShopData::CoinData pack;
    pack.payid = payid;
    pack.coinNum = coins;
    return pack;
  }
  static RDShopData::GiftData Gift(int payid, bool removesAds) {
    RDShopData::GiftData pack;
    pack.payid = payid;
    pack.isRemoveAds = removesAds;
    return pack;
  }
  static std::vector<int> PayIds(const std::vector<RDShopData::GiftData*>& packs) {
    std::vector<int> ids;
    for (const auto* pack : packs) ids.push_back(pack->payid);
    return ids;
  }

  RDShopData shop;
};
}  // namespace

TEST_F(RDShopDataTest, ABillingIdFindsItsCoinPackBeforeAGiftPack) {
  auto* coins = dynamic_cast<RDShopData::CoinData*>(shop.GetReward(7));
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->coinNum, 900);
  // Comparing addresses shows that the caller gets the table's own entry and not a copy.
  EXPECT_EQ(dynamic_cast<RDShopData::GiftData*>(shop.GetReward(8)), &shop.giftDatas[1]);
  EXPECT_EQ(shop.GetReward(42), nullptr);

  // This lookup sees gift packs only: 7 skips the coin pack and finds a gift even though that one
  // keeps ads, and 1 finds nothing.
  EXPECT_EQ(shop.GetRemoveData(7), &shop.giftDatas[0]);
  EXPECT_EQ(shop.GetRemoveData(1), nullptr);
}

TEST_F(RDShopDataTest, AdRemovalPacksLeaveTheGiftListOnceAdRemovalIsOwned) {
  EXPECT_THAT(PayIds(shop.GetGiftDatas()), ::testing::ElementsAre(7, 8, 9));

  // With an argument this sets the flag. The same shop then drops pack 8 on the next call, so the
  // filter runs per call.
  qb::UserManager::GetInstance()->IsRemoveAds(true);

  EXPECT_THAT(PayIds(shop.GetGiftDatas()), ::testing::ElementsAre(7, 9));
}
