#include <cstdlib>
#include <filesystem>

#include "SceneFixture.h"
#include "engine/io/Settings.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/SdkBridge.h"
#include "engine/sdk/StandInUi.h"
#include "engine_sdl/OffscreenRenderer.h"

using engine::Color;

namespace {
// The desktop SDK's stand-ins, forced visible headless, drawn by the software renderer.
class DesktopSdkStandInScreenshotTest : public sdltest::SceneTest {
 protected:
  // The settings are cleared and the data folder is pointed at a temporary place before the SDK is
  // made, so it starts from known settings.
  void SetUp() override {
    SceneTest::SetUp();
    engine::Settings::Reset();
    engine::Settings::Set("dataDir", (std::filesystem::temp_directory_path() / "qb_standin_shots").string());
    camera->SetBackgroundColor(kBackground);
    auto made = std::make_unique<engine::DesktopSdk>(engine::DesktopSdk::Options{true});
    // The raw pointer is taken before the move, since made is empty afterwards. The bridge owns
    // the SDK from then on, and sdk only borrows it until TearDown.
    sdk = made.get();
    engine::SdkBridge::Install(std::move(made));
    engine::GameObject::Create("VantSdkListener");  // the SDK's answers are not looked at here
  }
  // Undoes SetUp in reverse: the SDK leaves the bridge while the settings and the scene are still
  // there.
  void TearDown() override {
    engine::SdkBridge::Reset();
    engine::Settings::Reset();
    SceneTest::TearDown();
  }
  // The frame as drawn, also kept as a PNG when QB_KEEP_SCREENSHOT names a folder.
  engine::Bitmap Shoot(const std::string& name) {
    // One step of the engine comes first, so that a window asked for just before has a frame in
    // which to appear.
    engine_->Step();
    engine::OffscreenRenderer target(720, 1280);
    EXPECT_TRUE(target.ok());
    target.Render();
    if (const char* folder = std::getenv("QB_KEEP_SCREENSHOT")) target.SavePng((std::filesystem::path(folder) / name).string());
    return *target.ReadPixels();
  }
  // The colour expected where a translucent top lies on an opaque beneath. Black at alpha 0.6, for
  // instance, leaves 40 percent of each background channel.
  static Color Over(Color top, Color beneath) { return Color::Lerp(beneath, {top.r, top.g, top.b, 1}, top.a); }

  engine::DesktopSdk* sdk = nullptr;
};
}  // namespace

TEST_F(DesktopSdkStandInScreenshotTest, TheRewardedVideoOverlayCoversTheScreenWithItsCard) {
  sdk->Call("showRewardAd", {0});
  engine::Bitmap image = Shoot("rewarded_ad.png");
  ExpectColour(image, 20, 20, Over(engine::StandInUi::kBackdrop, kBackground));
  ExpectColour(image, 80, 700, engine::StandInUi::kCard);
  ExpectColour(image, 360, 366, engine::StandInUi::kAccent);                 // the strip on the card's top edge
  EXPECT_GT(BrightPixels(image, 150, 375, 570, 440), 300) << "the title";
  EXPECT_GT(BrightPixels(image, 150, 725, 570, 775), 100) << "the countdown";
  EXPECT_EQ(BrightPixels(image, 220, 800, 500, 880), 0) << "no close button yet";
}

TEST_F(DesktopSdkStandInScreenshotTest, TheRewardedVideoOffersItsCloseButtonWhenDone) {
  // Must be set before the call so that the video starts with the short time. Run(10) then lets it
  // pass, and the close button that the test above finds missing is there.
  engine::Settings::Set("sdk.adSeconds", 0.1);
  sdk->Call("showRewardAd", {0});
  engine_->Run(10);
  engine::Bitmap image = Shoot("rewarded_ad_done.png");
  ExpectColour(image, 250, 840, engine::StandInUi::kCancel);
  EXPECT_GT(BrightPixels(image, 260, 815, 460, 865), 50) << "the button's label";
}

TEST_F(DesktopSdkStandInScreenshotTest, ThePurchaseDialogNamesTheBillingIdAndOffersBothChoices) {
  sdk->Call("pay", {7});
  engine::Bitmap image = Shoot("purchase_dialog.png");
  // This corner lies outside the card, so it shows the background dimmed by the dialog's
  // translucent black.
  ExpectColour(image, 20, 20, Over({0, 0, 0, 0.6f}, kBackground));
  ExpectColour(image, 80, 640, engine::StandInUi::kCard);
  ExpectColour(image, 400, 790, engine::StandInUi::kConfirm);  // Buy
  ExpectColour(image, 130, 790, engine::StandInUi::kCancel);   // Cancel
  int gold = 0;
  for (int y = 560; y < 600; ++y)
    for (int x = 200; x < 520; ++x) {
      Color c = image.GetPixel(x, y);
      // The comparison counts as 0 or 1. The limits accept strong red, fair green and little blue,
      // which leaves out white letters, whose blue is too high, and the darker blended edges.
      gold += c.r > 0.8f && c.g > 0.55f && c.b < 0.45f;
    }
  EXPECT_GT(gold, 100) << "the billing id in the accent colour";
}

TEST_F(DesktopSdkStandInScreenshotTest, TheBannerIsAStripAtTheBottomMiddle) {
  sdk->Call("showBanner", {4});
  engine::Bitmap image = Shoot("banner.png");
  // Five pixels above the bottom edge of the picture, so the strip has to reach down to it; the
  // two background points after it bound the strip at the side and above.
  ExpectColour(image, 360, 1275, engine::StandInUi::kCard);
  ExpectColour(image, 30, 1240, kBackground);  // beside the strip
  ExpectColour(image, 360, 1000, kBackground);
  EXPECT_GT(BrightPixels(image, 200, 1190, 520, 1245), 100) << "its label";
}
