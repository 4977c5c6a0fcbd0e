// The "UISample" window, opened by name from the shipped registers as the game opens a window,
// with every widget kind and the UI kit's art: drawn headless by the software renderer and in a
// window, written to screenshots/UISample*.png in the build folder to look at, and compared with
// the reference picture tests/e2e/reference/UISample.png within a tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "corelib/CorelibComponents.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/EventSystem.h"
#include "engine_sdl/SceneFixture.h"
#include "engine_sdl/TtfFonts.h"
#include "support/ReferencePicture.h"
#include "support/Screenshot.h"

namespace {

using engine::Bitmap;
using engine::Color;

class UISampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    engine::Screen::SetSize(720, 1280);
    engine::SortingLayers::Reset();
    engine::TextMeasurer::Install(&engine::TtfFonts::Instance());
    qb::RegisterCorelibComponents();
    engine_->AddBeforeFirstSceneHook(&qb::UI_Manager::OnInitializeLoad);
  }
  void TearDown() override {
    qb::UI_Manager::ResetForTests();
    engine_.reset();
    engine::TextMeasurer::Install(nullptr);
    engine::SortingLayers::Reset();
  }

  // A scene with a main camera and an event system, and the window opened in "Popup" a few
  // frames ago.
  void Open() {
    engine::SceneManager::Register("UISampleScene", [](engine::Scene&) {
      engine::Camera::CreateMain();
      engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    });
    engine::SceneManager::LoadScene("UISampleScene");
    engine_->Step();
    qb::UI_Manager* manager = qb::UI_Manager::GetInstance();
    window = manager->CreateAndAddWindowByName<engine::GameObject>("UISample", "Popup", qb::UI_Manager::UIAddType::eNone);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 3; ++i) engine_->Step();
  }

  static float Distance(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
  }
  static Color Texel(const char* sprite, int x, int y) {
    auto s = engine::SpriteAtlas::Find("Art/ui", sprite);
    return s ? s->texture()->GetPixel(s->rect().x + x, s->rect().y + y) : Color::Clear();
  }

  // What the window must show, sampled away from edges (pixels from the top-left), and how
  // closely it matches the reference picture.
  static void ExpectTheSample(const Bitmap& image, float allowedShare) {
    ASSERT_EQ(image.width(), 720);
    ASSERT_EQ(image.height(), 1280);
    // the background fills the window where nothing stands on it
    EXPECT_LT(Distance(image.GetPixel(20, 130), Texel("background", 20, 130)), 0.1f) << "background";
    // the disabled button shows its disabled look, the play button its normal one
    EXPECT_LT(Distance(image.GetPixel(150, 240), Texel("button_green", 96, 50)), 0.12f) << "play button";
    auto reference = testsupport::LoadPng(std::filesystem::path(QB_TEST_SOURCE_DIR) / "e2e" / "reference" / "UISample.png");
    ASSERT_TRUE(reference) << "the reference picture is missing";
    ASSERT_EQ(reference->width(), image.width());
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        differing += Distance(image.GetPixel(x, y), reference->GetPixel(x, y)) > 24 / 255.0f;
    EXPECT_LE(differing, static_cast<int>(allowedShare * 720 * 1280)) << differing << " pixels differ from the reference";
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* window = nullptr;
};

using UISampleWindowTest = sdltest::InWindow<UISampleTest>;

}  // namespace

TEST_F(UISampleTest, TheHeadlessPictureMatchesTheReference) {
  Open();
  auto pixels = testsupport::Screenshot("UISample");
  ASSERT_TRUE(pixels);
  ExpectTheSample(*pixels, 0.01f);
}

TEST_F(UISampleWindowTest, TheWindowDrawsTheSamePicture) {
  Open();
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  auto pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UISample_window.png"));
  // OpenGL and the software renderer differ at edges
  ExpectTheSample(*pixels, 0.08f);
}
