#include <gmock/gmock.h>

#include <functional>

#include "ServicesSdkFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/sdk/AdStandIn.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/PurchaseStandIn.h"

using qb::VantSdk;
using qb::VantSdkListener;
using servicestest::Event;
using ::testing::ElementsAre;
using Ad = VantSdk::AdEventType;
using Pay = VantSdk::PaymentResult;

namespace {
// The game's bridge and receiver over the desktop SDK: what the ad gating and the purchases
// hear, headless (answers on the next frames) and with the stand-ins a window shows (the player
// taps them).
class DesktopSdkFlowTest : public servicestest::ServicesSdkTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ServicesSdkTest::SetUp();
    engine::Screen::SetSize(720, 1280);
    // The ad must be over within the 40 frames that Play runs before it taps: a quarter of a
    // second is about 15 frames at 60 per second.
    engine::Settings::Set("sdk.adSeconds", 0.25);
    auto made = std::make_unique<engine::DesktopSdk>(engine::DesktopSdk::Options{interactive()});
    desktop = made.get();
    engine::SdkBridge::Install(std::move(made));
    // The fake is no longer the installed bridge, so the inherited pointer is cleared and cannot
    // be used by mistake.
    fake = nullptr;
    // Init comes after the install so that it reaches the desktop SDK.
    VantSdk::Instance().Init();
    VantSdkListener::OnAdEvent.Add(
        [this](Ad type, int id, std::string tag, int kind) { heard.push_back(Event("ad", type, id, tag, kind)); });
    VantSdkListener::OnPaymentEvent.Add([this](Pay result, int id) { heard.push_back(Event("pay", result, id)); });
  }
  bool interactive() const { return GetParam(); }

  // Lets the frames run; as in a window, the player then taps the stand-in's widget.
  void Play(const std::function<engine::Component*()>& standIn, const char* widget) {
    engine().Run(40);
    if (!interactive()) return;
    engine::Component* shown = standIn();
    ASSERT_NE(shown, nullptr);
    engine::Input::PushTap(0, enginetest::WidgetCentre(shown, widget));
    // A tap is only queued, so a few more frames are needed for it to be handled and its event to
    // be heard.
    engine().Run(5);
  }
  void PlayAd() {
    Play([this] { return desktop->adStandIn(); }, "btn_close");
  }
  void PlayPurchase(const char* button) {
    Play([this] { return desktop->purchaseStandIn(); }, button);
  }

  engine::DesktopSdk* desktop = nullptr;
  std::vector<std::string> heard;
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(DesktopSdk, DesktopSdkFlowTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithStandIns" : "Headless"; });

TEST_P(DesktopSdkFlowTest, ARewardedVideoIsShownRewardedAndClosed) {
  EXPECT_TRUE(VantSdk::Instance().HasRewardAd());
  VantSdk::Instance().ShowRewardAd(2);
  PlayAd();
  // The requested id comes back only in the middle event, while shown and closed carry -1. The
  // last number is the kind of ad: 2 for rewarded videos, 1 for interstitials.
  EXPECT_THAT(heard, ElementsAre(Event("ad", Ad::RewardAdShown, -1, "reward", 2),
                                 Event("ad", Ad::RewardAdShowFinished, 2, "reward", 2),
                                 Event("ad", Ad::RewardAdClosed, -1, "reward", 2)));
}

TEST_P(DesktopSdkFlowTest, AFailingRewardedVideoReportsTheFailure) {
  engine::Settings::Set("sdk.rewardAdResult", "fail");
  VantSdk::Instance().ShowRewardAd(1);
  PlayAd();
  // A failed video is still closed, so code that waits for the closing event also goes on after a
  // failure.
  EXPECT_THAT(heard, ElementsAre(Event("ad", Ad::RewardAdShown, -1, "reward", 2),
                                 Event("ad", Ad::RewardAdShowFailed, 1, "Default", 2),
                                 Event("ad", Ad::RewardAdClosed, -1, "reward", 2)));
}

TEST_P(DesktopSdkFlowTest, AnInterstitialIsShownAndClosed) {
  VantSdk::Instance().ShowFullAd("passlevel");
  PlayAd();
  EXPECT_THAT(heard, ElementsAre(Event("ad", Ad::FullAdShown, -1, "passlevel", 1), Event("ad", Ad::FullAdClosed, -1, "passlevel", 1)));
}

TEST_P(DesktopSdkFlowTest, APurchaseConfirmedAndOneCancelled) {
  VantSdk::Instance().Pay(7);
  PlayPurchase("btn_buy");
  // A headless run has no cancel button, so the setting decides. It changes only after the first
  // purchase, which has to succeed.
  if (!interactive()) engine::Settings::Set("sdk.payResult", "cancel");
  VantSdk::Instance().Pay(8);
  PlayPurchase("btn_cancel");
  EXPECT_THAT(heard, ElementsAre(Event("pay", Pay::Success, 7), Event("pay", Pay::Cancel, 8)));
}
