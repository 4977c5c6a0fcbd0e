#include <gmock/gmock.h>

#include "SdkFixture.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/sdk/AdStandIn.h"
#include "engine/sdk/BannerStandIn.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/PurchaseStandIn.h"

using engine::DesktopSdk;
using engine::GameObject;
using engine::Settings;
using enginetest::Inbox;
using ::testing::ElementsAre;

namespace {
// The desktop SDK as in a window: the stand-ins wait for the player, who taps them.
class DesktopSdkStandInTest : public enginetest::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    engine::Screen::SetSize(720, 1280);
    // Shortens the ad to about 30 frames, so the 40 frames the tests run outlast its countdown.
    Settings::Set("sdk.adSeconds", 0.5);
    auto made = std::make_unique<DesktopSdk>(DesktopSdk::Options{true});
    // The pointer is taken before the move, since the bridge owns the SDK from then on.
    sdk = made.get();
    engine::SdkBridge::Install(std::move(made));
    inbox = MakeListener();
  }

  // Taps the middle of a stand-in's widget; the tap plays out over the next frames.
  static void Tap(engine::Component* standIn, std::string_view widget) {
    engine::Input::PushTap(0, enginetest::WidgetCentre(standIn, widget));
  }
  std::vector<std::string> Delivered(int frames) {
    std::vector<std::string> all;
    // Frames without a message are dropped, so tests compare the order of messages and not their
    // exact frames.
    for (const auto& frame : Frames(inbox, frames))
      if (!frame.empty()) all.push_back(frame);
    return all;
  }

  DesktopSdk* sdk = nullptr;
  Inbox* inbox = nullptr;
};
}  // namespace

TEST_F(DesktopSdkStandInTest, ARewardedVideoCountsDownThenWaitsForTheCloseButton) {
  // The number passed here comes back as the middle part of the reward message.
  sdk->Call("showRewardAd", {3});
  ASSERT_NE(sdk->adStandIn(), nullptr);
  EXPECT_THAT(Delivered(2), ElementsAre("onVideoAdShow reward"));
  GameObject* close = enginetest::Descendant(sdk->adStandIn()->transform(), "btn_close");
  EXPECT_FALSE(close->activeSelf()) << "no way out before the countdown ends";

  EXPECT_THAT(Delivered(40), ElementsAre("onReceiveReward 0|3|reward"));
  EXPECT_TRUE(close->activeSelf());
  EXPECT_THAT(Delivered(60), ElementsAre()) << "the ad stays until it is closed";

  Tap(sdk->adStandIn(), "btn_close");
  EXPECT_THAT(Delivered(4), ElementsAre("onVideoAdClosed reward"));
  EXPECT_EQ(sdk->adStandIn(), nullptr);
  EXPECT_EQ(GameObject::Find("Desktop SDK ad"), nullptr);
}

TEST_F(DesktopSdkStandInTest, AnInterstitialAnnouncesItselfAndClosesOnTheButton) {
  sdk->Call("showFullAd", {std::string("passlevel")});
  EXPECT_THAT(Delivered(40), ElementsAre("onAdShow 1|passlevel"));
  Tap(sdk->adStandIn(), "btn_close");
  EXPECT_THAT(Delivered(4), ElementsAre("onFullAdClosed passlevel"));
}

TEST_F(DesktopSdkStandInTest, TheBackdropTakesTapsAwayFromWhatLiesBeneath) {
  sdk->Call("showRewardAd", {0});
  // Lets the countdown end first, so that the ad could be closed and only the place of the tap
  // keeps it open.
  Delivered(40);
  engine::Input::PushTap(0, {20, 20});  // on the backdrop, away from the button
  EXPECT_THAT(Delivered(4), ElementsAre());
  EXPECT_NE(sdk->adStandIn(), nullptr);
}

TEST_F(DesktopSdkStandInTest, ThePurchaseDialogAnswersWithThePlayersChoice) {
  struct Case {
    const char* button;
    const char* payResult;
    const char* answer;
  };
  // Cancelling wins over a "success" setting; the setting decides only what happens after the buy
  // button.
  for (const Case& c : {Case{"btn_buy", "success", "onPaymentSuccess 7"}, Case{"btn_cancel", "success", "onPaymentCanceled 7"},
                        Case{"btn_buy", "fail", "onPaymentFail 7"}}) {
    SCOPED_TRACE(std::string(c.button) + " " + c.payResult);
    Settings::Set("sdk.payResult", c.payResult);
    sdk->Call("pay", {7});
    ASSERT_NE(sdk->purchaseStandIn(), nullptr);
    // Nothing may be sent before the tap, whatever result is configured.
    EXPECT_THAT(Delivered(3), ElementsAre()) << "the store waits for the player";
    Tap(sdk->purchaseStandIn(), c.button);
    EXPECT_THAT(Delivered(4), ElementsAre(c.answer));
    EXPECT_EQ(sdk->purchaseStandIn(), nullptr);
  }
}

TEST_F(DesktopSdkStandInTest, ASecondPurchaseWhileTheDialogIsOpenFailsAtOnce) {
  sdk->Call("pay", {7});
  sdk->Call("pay", {8});
  // The refusal carries the second id, and the first dialog stays open to answer for its own.
  EXPECT_THAT(Delivered(2), ElementsAre("onPaymentFail 8"));
  Tap(sdk->purchaseStandIn(), "btn_buy");
  EXPECT_THAT(Delivered(4), ElementsAre("onPaymentSuccess 7"));
}

TEST_F(DesktopSdkStandInTest, TheBannerShowsAtItsPositionUntilClosed) {
  sdk->Call("showBanner", {4});
  ASSERT_NE(sdk->bannerStandIn(), nullptr);
  engine().Step();
  engine::Vec3 corners[4];
  enginetest::Descendant(sdk->bannerStandIn()->transform(), "banner")->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].y, 0, 1) << "at the bottom";
  // Corners 0 and 2 are diagonal opposites, so their mean x is the banner's middle: half of 720.
  EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 360, 1) << "in the middle";
  sdk->Call("closeBanner", {});
  engine().Step();
  EXPECT_FALSE(sdk->bannerShown());
  EXPECT_EQ(GameObject::Find("Desktop SDK banner"), nullptr);
}

TEST_F(DesktopSdkStandInTest, AnAdOnScreenSurvivesASceneLoad) {
  engine::SceneManager::Register("next", [](engine::Scene&) {});
  // The listener must outlive the load too, or the closing message would have no one to reach.
  GameObject::DontDestroyOnLoad(inbox->gameObject());
  sdk->Call("showRewardAd", {1});
  engine::SceneManager::LoadScene("next");
  // These frames cover both the scene change and the countdown, so the close button is ready to
  // tap.
  Delivered(40);
  ASSERT_NE(sdk->adStandIn(), nullptr);
  Tap(sdk->adStandIn(), "btn_close");
  EXPECT_THAT(Delivered(4), ElementsAre("onVideoAdClosed reward"));
}
