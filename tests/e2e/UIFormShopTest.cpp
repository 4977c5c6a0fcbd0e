// The shop window over the shipped shop table: its list collapsed and expanded, the rows' entry,
// the purchases it starts, the failed tip, the coin counter and a bought ad removal; and its
// picture, headless and in a window.
#include "screens/shop/UIFormShop.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>

#include "ShopFixture.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine_sdl/SceneFixture.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/shop/Coin.h"
#include "screens/shop/Gift.h"
#include "screens/shop/More.h"
#include "screens/shop/RemoveGift.h"
#include "services/refresh/UI_Base_EventName.h"
#include "support/ReferencePicture.h"

namespace {

using qb::RDShopData;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A list entry as the pay id it buys, -1 for the More row.
int PayIdOf(const RDShopData::ShopData* entry) {
  // A failed pointer cast gives nullptr, so an entry of neither kind falls through to -1 and shows
  // up as such in the lists below.
  if (auto* gift = dynamic_cast<const RDShopData::GiftData*>(entry)) return gift->payid;
  if (auto* coins = dynamic_cast<const RDShopData::CoinData*>(entry)) return coins->payid;
  return -1;
}

class UIFormShopTest : public e2etest::ShopTest {
 protected:
  // Must run before Listed, Row or Coins, which all go through the stored pointer without a check.
  // Opening again replaces the pointer, so rows fetched earlier should not be used after that.
  qb::UIFormShop* OpenShop() {
    shop = Open<qb::UIFormShop>();
    return shop;
  }
  // Reads the list's data and not its cells, so it also covers entries that are scrolled out of
  // view.
  std::vector<int> Listed() const {
    std::vector<int> ids;
    for (const auto* entry : shop->list.Entries()) ids.push_back(PayIdOf(entry));
    return ids;
  }
  // Returns nullptr when there is no cell at the index and also when the cell is of another kind.
  // The tests use the second case to prove which kind of row an entry got.
  template <class Cell>
  Cell* Row(int dataIndex) const {
    return dynamic_cast<Cell*>(shop->list.scrollview->GetCellViewAtDataIndex(dataIndex));
  }
  // The row must not be null. The transparency is read from the canvas group on the row's item,
  // which the slide-in fades.
  static float Alpha(const qb::ShopItemCellView* row) {
    return row->shopItem->gameObject()->GetComponent<engine::CanvasGroup>()->alpha();
  }
  // Calls the click handler directly with default pointer data, so a tap does not depend on where
  // the row is on the screen.
  static void Tap(qb::UI_EventExtend* button) {
    engine::PointerEventData data;
    button->OnPointerClick(data);
  }
  std::string Coins() const { return shop->player_coin->text(); }
  qb::UIFormShop* shop = nullptr;
};

using UIFormShopWindowTest = sdltest::InWindow<UIFormShopTest>;

}  // namespace

TEST_F(UIFormShopTest, CollapsedItListsTheGiftPacksTheFirstCoinPackAndMoreWithoutTheAdRemovalPackOnceAdsAreGone) {
  struct Case {
    bool adsRemoved;
    std::vector<int> listed;
    std::vector<std::string> shown;
  };
  // Removing the ads takes pay id 8 out of the list, which shrinks from five entries to four, and
  // its show report goes with it.
  const Case cases[] = {
      {false, {7, 8, 9, 1, -1}, {"show,shop,pack,ads", "show,shop,pack,superpack"}},
      {true, {7, 9, 1, -1}, {"show,shop,pack,superpack"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adsRemoved);
    qb::UserManager::GetInstance()->IsRemoveAds(c.adsRemoved);
    // Drops the reports of the previous round, as PushPack is compared with exactly what this
    // opening sent.
    sdk->calls.clear();
    ASSERT_NE(OpenShop(), nullptr);
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_FALSE(shop->list.IsShowAll());
    EXPECT_EQ(PushPack(), c.shown);
    // each entry in the row of its kind: the ad-removal pack in its own, the More row last
    EXPECT_NE(Row<qb::Gift>(0), nullptr);
    // Once the ads are gone, index 1 holds pack 9, an ordinary gift row, so the cast fails and
    // gives nullptr.
    EXPECT_EQ(Row<qb::RemoveGift>(1) != nullptr, !c.adsRemoved);
    // Counted from the end because the length varies: the coin pack is at index 3 of five entries
    // but at index 2 of four.
    EXPECT_NE(Row<qb::Coin>(static_cast<int>(c.listed.size()) - 2), nullptr);
    EXPECT_NE(Row<qb::More>(static_cast<int>(c.listed.size()) - 1), nullptr);
    shop->Close(true);
    Frames(1);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormShopTest, RowsShowTheirPacksAndMoreExpandsToEveryCoinPackSlidingInOneAfterAnother) {
  ASSERT_NE(OpenShop(), nullptr);
  qb::Gift* super = Row<qb::Gift>(0);
  ASSERT_NE(super, nullptr);
  EXPECT_EQ(super->tbCoin->text(), "4000");
  for (auto* label : {super->tb_props1.Get(), super->tb_props2.Get(), super->tb_props3.Get(), super->tb_props4.Get()})
    EXPECT_EQ(label->text(), "5");
  EXPECT_EQ(super->tbPackName->text(), "Super Pack") << "the pack's name is a localisation term";
  EXPECT_EQ(super->tbPrice->text(), "$9.99");
  EXPECT_EQ(Row<qb::RemoveGift>(1)->tb->text(), "$4.99");
  EXPECT_EQ(Row<qb::Coin>(3)->tbCoin->text(), "500");

  // Index 4 is the last entry of the collapsed list. After this tap the More row is gone and the
  // same index holds coin pack 2.
  Tap(Row<qb::More>(4)->btnMore->gameObject()->GetComponent<qb::UI_EventExtend>());
  EXPECT_TRUE(shop->list.IsShowAll());
  EXPECT_EQ(Listed(), (std::vector<int>{7, 8, 9, 1, 2, 3, 4, 5, 6}));
  // More has no pack to sell and stands as -1 in the lists, so tapping it must not start a
  // purchase under that id.
  EXPECT_FALSE(Paid(-1));
  // row 4 waits 0.6 s for its turn, row 1 only 0.15 s
  Seconds(0.3f);
  // The delays grow by 0.15 s a row, so at 0.3 s row 1 has been fading in for 0.15 s while row 4,
  // due at 4 x 0.15 = 0.6 s, is still fully transparent.
  EXPECT_GT(Alpha(Row<qb::RemoveGift>(1)), 0.0f);
  EXPECT_EQ(Alpha(Row<qb::Coin>(4)), 0.0f);
  Seconds(1.5f);
  for (int row = 0; row <= 4; ++row) {
    // Cast to the common base because rows 0 to 4 are of three different kinds and only their
    // transparency matters here.
    auto* cell = dynamic_cast<qb::ShopItemCellView*>(shop->list.scrollview->GetCellViewAtDataIndex(row));
    ASSERT_NE(cell, nullptr) << row;
    EXPECT_FLOAT_EQ(Alpha(cell), 1.0f) << row;
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormShopTest, EachGiftRowShowsThePictureItsPackNamesAlsoInARecycledRow) {
  ASSERT_NE(OpenShop(), nullptr);
  auto expectOwnPictures = [&] {
    std::set<const engine::Sprite*> pictures;
    // Rows 0 and 2 are packs 7 and 9 in the collapsed and the expanded list alike, so the same
    // check can run again after the list is rebuilt.
    for (int row : {0, 2}) {
      qb::Gift* gift = Row<qb::Gift>(row);
      ASSERT_NE(gift, nullptr) << row;
      std::shared_ptr<engine::Sprite> named = gift->giftData->icon.Get();
      ASSERT_NE(named, nullptr) << "the table names a picture that exists, row " << row;
      EXPECT_EQ(gift->icon->sprite(), named) << row;
      // Collecting the pointers in a set catches two rows sharing one picture: the set would then
      // hold one element instead of two.
      pictures.insert(named.get());
    }
    EXPECT_EQ(pictures.size(), 2u) << "each pack its own picture";
  };
  expectOwnPictures();
  Seconds(1);
  auto image = Picture("UIFormShop_gift_pictures");
  ASSERT_TRUE(image);
  // The super pack's red chest in the first row, the starter pack's blue one in the third
  const struct {
    int x, y;
    bool (*match)(engine::Color);
  } chests[] = {{148, 400, [](engine::Color c) { return c.r > 0.7f && c.r > c.g + 0.35f && c.r > c.b + 0.35f; }},
                {148, 808, [](engine::Color c) { return c.b > 0.6f && c.b > c.r + 0.35f; }}};
  for (const auto& chest : chests) {
    int hits = 0;
    // Samples a grid of 13 rows by 21 columns, 273 points in all, around the chest's centre. More
    // than 100 must have its colour, which leaves room for highlights, outlines and background.
    for (int dy = -30; dy <= 30; dy += 5)
      for (int dx = -50; dx <= 50; dx += 5) hits += chest.match(image->GetPixel(chest.x + dx, chest.y + dy));
    EXPECT_GT(hits, 100) << "the chest around " << chest.x << ", " << chest.y;
  }

  // Expanding rebuilds the list, so cells may be used again for other entries. A picture left over
  // from the earlier use would fail the second check.
  Tap(Row<qb::More>(4)->btnMore->gameObject()->GetComponent<qb::UI_EventExtend>());
  Seconds(1.5f);
  expectOwnPictures();
}

TEST_F(UIFormShopTest, EveryRowBuysItsPackFromTheShopAndTheGiftRowsReportTheAttemptAtTheTopLevel) {
  qb::UserManager::GetInstance()->SetTopLevelId(23);
  ASSERT_NE(OpenShop(), nullptr);
  // Opening the shop has already sent its show reports; clearing them leaves only the buy_type
  // reports for the comparison at the end.
  sdk->calls.clear();
  Tap(Row<qb::Gift>(0)->btnPay.Get());
  Tap(Row<qb::RemoveGift>(1)->btn_pay.Get());
  Tap(Row<qb::Coin>(3)->btnPay.Get());
  EXPECT_TRUE(Paid(7));
  EXPECT_TRUE(Paid(8));
  EXPECT_TRUE(Paid(1));
  EXPECT_TRUE(qb::PaymentLogic::GetInstance()->IsShop());
  // The match is exact and ordered, so it also proves that the coin row, tapped third, sends no
  // such report.
  EXPECT_THAT(PushPack(), ElementsAre("buy_type,shop,level,23,pack,superpack", "buy_type,shop,level,23,pack,ads"));
}

TEST_F(UIFormShopTest, ACancelledPurchaseShowsTheTipAndLeavesTheCounterAlone) {
  e2etest::SetItemCount(qb::ItemType::Golds, 120);
  ASSERT_NE(OpenShop(), nullptr);
  EXPECT_EQ(Coins(), "120");
  EXPECT_FALSE(shop->tips_cancelled->gameObject()->activeSelf());
  Tap(Row<qb::Coin>(3)->btnPay.Get());
  // Answers for pay id 1, the pack of the coin row just tapped.
  SdkAnswers("onPaymentCanceled", 1);
  Frames(2);
  EXPECT_TRUE(shop->tips_cancelled->gameObject()->activeSelf());
  EXPECT_FALSE(IsOpen("UIFormItemGet"));
  // Longer than the 1.3 s the counter waits before it moves, so a count that started by mistake
  // would be seen here.
  Seconds(3);
  EXPECT_EQ(Coins(), "120");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormShopTest, BoughtCoinsComeThroughTheRewardWindowAndTheCounterCountsUpAfterItsPause) {
  e2etest::SetItemCount(qb::ItemType::Golds, 0);
  ASSERT_NE(OpenShop(), nullptr);
  Tap(Row<qb::Coin>(3)->btnPay.Get());
  SdkAnswers("onPaymentSuccess", 1);
  Frames(3);
  ASSERT_TRUE(IsOpen("UIFormItemGet")) << "the services open the game's reward window";
  // The record holds the coins at once, while the label still shows the old amount until its pause
  // is over.
  EXPECT_EQ(qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::Golds), 500);
  // Sent by the test itself; the times below are measured from this event.
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshGolds);
  Seconds(1.2f);
  EXPECT_EQ(Coins(), "0") << "the counter waits 1.3 s";
  Seconds(0.8f);
  // 2.0 s after the event, which is 0.7 s past the pause, so the label must be strictly between
  // the old and the new amount.
  int midway = std::stoi(Coins());
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 500);
  Seconds(1.0f);
  EXPECT_EQ(Coins(), "500");
}

TEST_F(UIFormShopTest, BuyingTheAdRemovalPackDropsItFromTheOpenList) {
  ASSERT_NE(OpenShop(), nullptr);
  Tap(Row<qb::More>(4)->btnMore->gameObject()->GetComponent<qb::UI_EventExtend>());
  Tap(Row<qb::RemoveGift>(1)->btn_pay.Get());
  // Answers for pay id 8, the ad-removal pack, which is still at index 1 in the expanded list.
  SdkAnswers("onPaymentSuccess", 8);
  Frames(3);
  EXPECT_TRUE(qb::UserManager::GetInstance()->IsRemoveAds());
  EXPECT_EQ(Listed(), (std::vector<int>{7, 9, 1, 2, 3, 4, 5, 6})) << "rebuilt in the mode it was in";
  // Pack 9 has moved up to index 1 and is a gift row, so no ad-removal row may be found there.
  EXPECT_EQ(Row<qb::RemoveGift>(1), nullptr);
}

TEST_F(UIFormShopTest, TheExpandedShopDrawsItsRowsInsideThePanel) {
  ASSERT_NE(OpenShop(), nullptr);
  Tap(Row<qb::More>(4)->btnMore->gameObject()->GetComponent<qb::UI_EventExtend>());
  Seconds(2);
  auto image = Picture("UIFormShop_expanded");
  ASSERT_TRUE(image);
  // the panel's blue frame at its left edge, the green price button of the first row
  EXPECT_LT(Distance(image->GetPixel(26, 640), Texel("panel_blue", 6, 80)), 0.2f) << "panel frame";
  qb::Gift* first = Row<qb::Gift>(0);
  ASSERT_NE(first, nullptr);
  // Asks for a clear lead of green over red and blue, so white text and grey edges on the button
  // do not count.
  auto green = [](engine::Color c) { return c.g > 0.5f && c.g > c.r + 0.15f && c.g > c.b + 0.15f; };
  // The area is 200 by 220 pixels, 44000 in all; the button fills only part of it, so 2000
  // matching pixels are enough.
  EXPECT_GT(testsupport::MatchingPixels(*image, 460, 300, 660, 520, green), 2000) << "the first row's price button";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormShopWindowTest, TheShopAndTheOffersDrawInAWindowAsHeadless) {
  for (const char* name : {"UIFormShop", "UIFormSpecialGift", "UIFormNoAdsGift"}) {
    SCOPED_TRACE(name);
    qb::UI_Manager* manager = qb::UI_Manager::GetInstance();
    // Created by name as a plain GameObject, so one loop can serve three windows of different
    // types.
    ASSERT_NE(manager->CreateAndAddWindowByName<engine::GameObject>(name, qb::UI_ManagerEx::kPopupLayer,
                                                                    qb::UI_Manager::UIAddType::eSuperposition),
              nullptr);
    Frames(60);
    auto pixels = platform->RenderAndRead();
    ASSERT_TRUE(pixels);
    // The folder must exist before the screenshot is saved into it; the call does nothing if it is
    // already there.
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(platform->SaveScreenshot("screenshots/" + std::string(name) + "_window.png"));
    // the dim over the scene's black: dark at a corner, lit in the middle of the panel
    engine::Color middle = pixels->GetPixel(360, 640);
    EXPECT_GT(middle.r + middle.g + middle.b, 0.6f) << "the panel";
    // Taken down before the next name is opened, so that each picture shows one window only.
    manager->RemoveWindowByName(qb::UI_ManagerEx::kPopupLayer, name, true);
    Frames(2);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}
