#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/Screen.h"
#include "engine/sdk/AdStandIn.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/PurchaseStandIn.h"
#include "engine/sdk/SdkBridge.h"
#include "engine/sdk/StandInUi.h"
#include "engine/SdkFixture.h"
#include "engine_sdl/SceneFixture.h"
#include "engine_sdl/SdlWindowPlatform.h"
#include "engine_sdl/TtfFonts.h"
#include "services/sdk/VantSdk.h"
#include "services/sdk/VantSdkListener.h"

using qb::VantSdk;
using qb::VantSdkListener;
using ::testing::ElementsAre;

namespace {
// The simulated SDK in a real window: the player clicks the stand-ins with the mouse and the
// game's receiver hears the SDK's answers. Without a display the tests skip, unless
// QB_REQUIRE_DISPLAY is set (the run under Xvfb), where that is a failure.
class DesktopSdkWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or failure returns from SetUp at once, but TearDown still runs, so it has to cope
    // with members that were never made.
    if (!sdltest::DisplayOrFail()) GTEST_SKIP() << "no display";
    engine::Settings::Reset();
    // Shortens the ad so that the 30 frames run by the video test reach its end.
    engine::Settings::Set("sdk.adSeconds", 0.2);
    engine_ = std::make_unique<engine::Engine>();
    engine::TextMeasurer::Install(&engine::TtfFonts::Instance());
    engine::SdlWindowPlatform::Options options;
    options.width = 720;
    options.height = 1280;
    window_ = std::make_unique<engine::SdlWindowPlatform>(options);
    if (!window_->ok()) {
      if (std::getenv("QB_REQUIRE_DISPLAY")) FAIL() << "no window: " << window_->error();
      GTEST_SKIP() << "no window: " << window_->error();
    }
    // The engine only borrows the window; window_ owns it.
    engine_->SetPlatform(window_.get());
    auto made = std::make_unique<engine::DesktopSdk>(engine::DesktopSdk::Options{true});
    // Kept before the move, as the bridge owns the SDK from the next line on. The pointer holds
    // until the bridge is reset.
    sdk_ = made.get();
    engine::SdkBridge::Install(std::move(made));
    VantSdk::Instance().Init();
    // The handlers capture this fixture, so TearDown must remove them before it is destroyed.
    VantSdkListener::OnAdEvent.Add([this](VantSdk::AdEventType type, int, std::string, int) { ads_.push_back(type); });
    VantSdkListener::OnPaymentEvent.Add([this](VantSdk::PaymentResult r, int id) { payments_.push_back({r, id}); });
  }
  void TearDown() override {
    // The engine lets go of the window before the window is destroyed, and is itself gone by then.
    // The check covers a skipped SetUp.
    if (engine_) engine_->SetPlatform(nullptr);
    engine::SdkBridge::Reset();
    engine_.reset();
    window_.reset();
    engine::TextMeasurer::Install(nullptr);
    VantSdkListener::ResetForTests();
    VantSdk::Reset();
    engine::Settings::Reset();
  }

  // A left click in the middle of a stand-in's widget, as the window's mouse events.
  void Click(engine::Component* standIn, std::string_view widget) {
    engine::Vec2 at = enginetest::WidgetCentre(standIn, widget);
    // Screen pixels (y up) to window points (y down).
    float scale = 720.0f / engine::Screen::width();
    // On a screen 1440 pixels wide and 2560 high the scale is 0.5, so a widget at (720, 560) is
    // clicked at (360, 1000).
    SDL_Event e{};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x * scale);
    e.button.y = static_cast<int>((engine::Screen::height() - at.y) * scale);
    e.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&e);
    // Frames run between press and release, so the two do not arrive together.
    engine_->Run(2);
    // The same event serves for the release: only its type changes, and the position stays.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    engine_->Run(4);
  }
  // Keeps the window's frame as a PNG when QB_KEEP_SCREENSHOT names a folder.
  void Keep(const char* name) {
    if (const char* folder = std::getenv("QB_KEEP_SCREENSHOT")) window_->SaveScreenshot(std::string(folder) + "/" + name);
  }
  static void ExpectNear(engine::Color got, engine::Color want) {
    EXPECT_NEAR(got.r, want.r, 0.05f);
    EXPECT_NEAR(got.g, want.g, 0.05f);
    EXPECT_NEAR(got.b, want.b, 0.05f);
  }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::SdlWindowPlatform> window_;
  engine::DesktopSdk* sdk_ = nullptr;
  std::vector<VantSdk::AdEventType> ads_;
  std::vector<std::pair<VantSdk::PaymentResult, int>> payments_;
};
}  // namespace

TEST_F(DesktopSdkWindowTest, ARewardedVideoIsWatchedAndClosedWithTheMouse) {
  using Ad = VantSdk::AdEventType;
  VantSdk::Instance().ShowRewardAd(0);
  engine_->Run(30);
  ASSERT_NE(sdk_->adStandIn(), nullptr);
  auto pixels = window_->RenderAndRead();
  ASSERT_TRUE(pixels);
  int w = pixels->width(), h = pixels->height();
  // Taken as fractions of the frame, so the point stays on the card at other pixel densities; at
  // 720 x 1280 it is (80, 704).
  ExpectNear(pixels->GetPixel(w / 9, h * 11 / 20), engine::StandInUi::kCard);
  // The ad has ended but not closed: that event must wait for the click.
  EXPECT_THAT(ads_, ElementsAre(Ad::RewardAdShown, Ad::RewardAdShowFinished));
  Keep("window_rewarded_ad.png");
  Click(sdk_->adStandIn(), "btn_close");
  EXPECT_THAT(ads_, ElementsAre(Ad::RewardAdShown, Ad::RewardAdShowFinished, Ad::RewardAdClosed));
  EXPECT_EQ(sdk_->adStandIn(), nullptr);
}

TEST_F(DesktopSdkWindowTest, APurchaseIsConfirmedAndAnotherCancelledWithTheMouse) {
  using Pay = VantSdk::PaymentResult;
  VantSdk::Instance().Pay(7);
  engine_->Run(2);
  auto pixels = window_->RenderAndRead();
  ASSERT_TRUE(pixels);
  // Multiplied before dividing, as 400 / 720 alone would be 0 in whole numbers.
  ExpectNear(pixels->GetPixel(pixels->width() * 400 / 720, pixels->height() * 790 / 1280), engine::StandInUi::kConfirm);
  Keep("window_purchase_dialog.png");
  Click(sdk_->purchaseStandIn(), "btn_buy");
  VantSdk::Instance().Pay(8);
  engine_->Run(2);
  Click(sdk_->purchaseStandIn(), "btn_cancel");
  // Each answer carries the id it was asked with, so the two purchases cannot be confused.
  EXPECT_THAT(payments_, ElementsAre(std::pair{Pay::Success, 7}, std::pair{Pay::Cancel, 8}));
}
