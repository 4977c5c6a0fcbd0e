// The two offers outside the shop over the shipped layouts: which pack each sells by the remote
// record "pack_show", the reports, the purchase as an offer's, the ad-removal offer closing once
// ads are gone; and their pictures.
#include <gmock/gmock.h>

#include "ShopFixture.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "engine/ui/Text.h"
#include "screens/offers/UIFormNoAdsGift.h"
#include "screens/offers/UIFormSpecialGift.h"
#include "services/refresh/UI_Base_EventName.h"
#include "support/ReferencePicture.h"

namespace {

using ::testing::ElementsAreArray;

// Each test sets the pack record first, then opens an offer, taps its pay button and, where the
// purchase has to complete, plays the SDK's answer itself.
class GiftOfferWindowTest : public e2etest::ShopTest {
 protected:
  qb::GiftOfferWindow* OpenOffer(const std::string& name) {
    auto* window = qb::UI_Manager::GetInstance()->CreateAndAddWindowByName<qb::GiftOfferWindow>(
        name, qb::UI_ManagerEx::kPopupLayer, qb::UI_Manager::UIAddType::eSuperposition);
    Frames(3);
    return window;
  }
  // Hands the click straight to the button's handler, so the tap depends neither on where the
  // button lies on screen nor on what covers it.
  static void Tap(qb::UI_EventExtend* button) {
    engine::PointerEventData data;
    button->OnPointerClick(data);
  }
};

}  // namespace

TEST_F(GiftOfferWindowTest, PackShowPicksWhatEachOfferSellsAndWithoutTheRecordNeitherSellsAnything) {
  struct Case {
    const char* packShow;  // the SDK's answer; "" for the local default (pack 0)
    const char* window;
    std::optional<int> payId;
    const char* price;
    std::vector<std::string> reports;
  };
  // The price alone can't show whether an offer sells: the third case expects "$9.99" from the
  // layout with nothing for sale, the same text as the first case's real pack. The pay id and the
  // reports tell them apart.
  const Case cases[] = {
      {R"({"pack":1})", "UIFormSpecialGift", 7, "$9.99", {"show,home,pack,superpack", "buy_type,home,level,5,pack,superpack"}},
      {R"({"pack":1})", "UIFormNoAdsGift", 7, "$9.99", {"show,home,pack,superpack", "buy_type,home,level,5,pack,superpack"}},
      {"", "UIFormSpecialGift", std::nullopt, "$9.99", {}},
      {"", "UIFormNoAdsGift", 8, "$4.99", {"show,home,pack,ads", "buy_type,home,level,5,pack,ads"}},
      {R"({"pack":3})", "UIFormNoAdsGift", std::nullopt, "$4.99", {}},
  };
  // This level comes back in the expected reports as "level,5".
  qb::UserManager::GetInstance()->SetTopLevelId(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.packShow);
    PackShow(c.packShow);
    // Cleared for each case, because pay id 7 is expected as paid in the first two cases and as
    // unpaid in the third.
    sdk->calls.clear();
    qb::GiftOfferWindow* offer = OpenOffer(c.window);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->OfferedPayId(), c.payId);
    EXPECT_EQ(offer->text_price->text(), c.price) << "the pack's price, or the layout's";
    Tap(offer->btn_pay.Get());
    EXPECT_THAT(PushPack(), ElementsAreArray(c.reports));
    // An empty payId equals neither number, so an offer that sells nothing must leave both 7 and 8
    // unpaid; with payId 8, only 8 may be paid.
    for (int payId : {7, 8}) EXPECT_EQ(Paid(payId), c.payId == payId) << payId;
    if (c.payId) {
      EXPECT_FALSE(qb::PaymentLogic::GetInstance()->IsShop()) << "an offer's purchase, not the shop's";
    }
    // The last two cases open the same window one after the other, so each case closes its own
    // before the next begins.
    offer->Close(true);
    Frames(1);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(GiftOfferWindowTest, TheAdRemovalOfferClosesOnceAdsAreRemovedAndTheSuperPackOfferStaysAfterItsPurchase) {
  PackShow(R"({"pack":0})");
  qb::GiftOfferWindow* noAds = OpenOffer("UIFormNoAdsGift");
  ASSERT_NE(noAds, nullptr);
  Tap(noAds->btn_pay.Get());
  // The tap only asks for the purchase; this answer, carrying the pay id of the pack on offer,
  // completes it.
  SdkAnswers("onPaymentSuccess", 8);
  Frames(60);
  EXPECT_FALSE(IsOpen("UIFormNoAdsGift"));
  EXPECT_TRUE(IsOpen("UIFormItemGet"));

  PackShow(R"({"pack":1})");
  qb::GiftOfferWindow* super = OpenOffer("UIFormSpecialGift");
  ASSERT_NE(super, nullptr);
  Tap(super->btn_pay.Get());
  SdkAnswers("onPaymentSuccess", 7);
  Frames(60);
  EXPECT_TRUE(IsOpen("UIFormSpecialGift"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(GiftOfferWindowTest, EachOfferDrawsItsPackAndPriceButton) {
  struct Case {
    const char* packShow;
    const char* window;
    const char* panel;
  };
  const Case cases[] = {{R"({"pack":1})", "UIFormSpecialGift", "panel_purple"}, {R"({"pack":0})", "UIFormNoAdsGift", "panel_orange"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    PackShow(c.packShow);
    qb::GiftOfferWindow* offer = OpenOffer(c.window);
    ASSERT_NE(offer, nullptr);
    Frames(40);
    // The panel is 620 wide around x 360, so its left edge lies at 50 and picture column 56 falls
    // on column 6 of the panel's texture.
    auto image = Picture(c.window);
    ASSERT_TRUE(image);
    // the panel (620 x 760 around the centre) has its frame at its left edge
    EXPECT_LT(Distance(image->GetPixel(56, 640), Texel(c.panel, 6, 80)), 0.2f) << "panel frame";
    // the price on the pay button, 50 to 150 above the panel's bottom (1020)
    auto white = [](engine::Color p) { return p.r > 0.9f && p.g > 0.9f && p.b > 0.9f; };
    // The button spans rows 870 to 970; the box keeps ten rows inside each edge.
    EXPECT_GT(testsupport::MatchingPixels(*image, 250, 880, 470, 960, white), 100) << "the price";
    offer->Close(true);
    Frames(1);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}
