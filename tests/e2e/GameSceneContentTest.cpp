// `quorbel --level N` opens the play scene on normal level N at once: after the board's slide-in
// the level's balls hang below the HUD's top bar and the launcher holds its ball above the
// booster bar, headless and in a window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "E2eOptions.h"
#include "board/pack/LevelManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "play/GameLayer.h"
#include "play/PlayComponents.h"
#include "play/control/GameControl.h"
#include "play/control/GameSceneContent.h"
#include "play/input/AimInput.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"
#include "play/effects/ProjectionNode.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/SceneComponents.h"
#include "services/data/GameData.h"
#include "engine_sdl/SceneFixture.h"
#include "support/ReferencePicture.h"
#include "support/Screenshot.h"

namespace {

struct Rgb {
  int r, g, b;
};

// The picture's pixels as read back from its PNG.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) : image_(testsupport::LoadPng(file)) {}
  bool ok() const { return image_.has_value(); }
  int width() const { return image_->width(); }
  int height() const { return image_->height(); }
  // At a fraction of the width and height.
  Rgb At(float fx, float fy) const {
    int x = std::clamp(static_cast<int>(fx * static_cast<float>(width())), 0, width() - 1);
    int y = std::clamp(static_cast<int>(fy * static_cast<float>(height())), 0, height() - 1);
    const uint8_t* p = image_->pixels().data() + (static_cast<size_t>(y) * width() + x) * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  std::optional<engine::Bitmap> image_;
};

// The play scene's night-blue backdrop.
constexpr Rgb kBackdrop{40, 52, 84};

int Distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// Level 5 after its slide-in: a board of blue, sky-blue and purple balls over the top third and
// a loaded ball in the launcher, with the backdrop between them, under the HUD's bars.
void ExpectLevelFiveBoard(const Picture& shot) {
  ASSERT_TRUE(shot.ok());
  int covered = 0, samples = 0, blue = 0, sky = 0, purple = 0;
  for (float fy = 0.13f; fy < 0.46f; fy += 0.005f) {
    for (float fx = 0.02f; fx < 0.98f; fx += 0.01f) {
      Rgb p = shot.At(fx, fy);
      ++samples;
      covered += Distance(p, kBackdrop) > 40;
      blue += p.b > p.r + 80 && p.b > p.g + 40;
      sky += p.g > 150 && p.b > 150 && p.r < 120;
      purple += p.r > 110 && p.b > 110 && p.g < 90;
    }
  }
  EXPECT_GT(covered, samples / 2) << "the board's balls fill its rows";
  EXPECT_GT(blue, samples / 20);
  EXPECT_GT(sky, samples / 20);
  EXPECT_GT(purple, samples / 50);
  EXPECT_LE(Distance(shot.At(0.5f, 0.62f), kBackdrop), 4) << "open field below the board";
  EXPECT_LE(Distance(shot.At(0.04f, 0.8f), kBackdrop), 4) << "open field beside the launcher";
  EXPECT_GT(Distance(shot.At(0.5f, 0.844f), kBackdrop), 40) << "the launcher's ball";
  EXPECT_GT(Distance(shot.At(0.05f, 0.12f), kBackdrop), 20) << "the HUD's top bar over the board";
  EXPECT_GT(Distance(shot.At(0.04f, 0.97f), kBackdrop), 20) << "and its booster bar under the launcher";
}

qb::GameOptions LevelFive(const std::filesystem::path& shot) {
  qb::GameOptions options = e2e::HeadlessOptions();
  options.level = 5;
  options.seed = 3;
  options.frames = 200;
  options.screenshot = shot.string();
  return options;
}

TEST(GameSceneContentTest, ALevelAskedForByNumberShowsItsBoardAndLauncherHeadless) {
  std::filesystem::path file = "screenshots/play_scene_level5.png";
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);
  ASSERT_EQ(qb::Game(LevelFive(file)).Run(), 0);
  Picture shot(file);
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(shot.width(), 720);
  EXPECT_EQ(shot.height(), 1280);
  ExpectLevelFiveBoard(shot);
}

// In a real window (skipped without a display, unless QB_REQUIRE_DISPLAY asks for one).
TEST(GameSceneWindowTest, ALevelAskedForByNumberShowsItsBoardAndLauncherInAWindow) {
  if (!sdltest::DisplayOrFail()) GTEST_SKIP() << "no display";
  std::filesystem::path file = e2e::DataDir() / "play_scene_window.png";
  qb::GameOptions options = LevelFive(file);
  options.headless = false;
  ASSERT_EQ(qb::Game(options).Run(), 0);
  ExpectLevelFiveBoard(Picture(file));
}

}  // namespace

namespace {

// The play scene built as the game builds it, on level 5 after its slide-in.
class GameSceneAimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    engine::Screen::SetSize(720, 1280);
    engine::SortingLayers::Reset();
    qb::RegisterSceneComponents();
    qb::RegisterPlayComponents();
    qb::GameData::isStartupByCoverScene = true;
    qb::GameData::currentLevelId = 5;
    qb::AssetManager::GetInstance().Load();
    ASSERT_TRUE(qb::LevelManager::GetInstance().Load(qb::LevelType::eNormal));
    camera_ = engine::Camera::CreateMain();
    engine::Random::InitState(3);
    control_ = qb::GameSceneContent::Build(5);
    Frames(200);
    ASSERT_TRUE(Layer().TouchEnabled());
  }
  void TearDown() override {
    qb::GameData::ResetForTests();
    qb::LevelManager::ResetInstance();
    engine_.reset();
    qb::AssetManager::ResetForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step();
  }
  qb::GameLayer& Layer() { return *control_->layer.Get(); }
  engine::Vec2 Screen(engine::Vec2 world) const {
    engine::Vec3 p = camera_->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::Camera* camera_ = nullptr;
  qb::GameControl* control_ = nullptr;
};

// Aimed at a point off the right wall: the aim line's segments, the arrow and the landing ghost
// are drawn.
TEST_F(GameSceneAimTest, AnAimDrawsItsSegmentsAndTheLandingGhost) {
  qb::GameLayer& layer = Layer();
  engine::Vec2 launcher = layer.GetBattery()->worldPosition();
  engine::Vec2 finger = launcher + engine::Vec2{2.5f, 2.2f};
  ASSERT_TRUE(layer.Input().OnTouchBegan(finger));
  const qb::IAimLine::AimLineData& aim = layer.GetBattery()->GetAimLine()->GetAimLineData();
  ASSERT_GE(aim.path.size(), 2u) << "one bounce off the right wall";
  ASSERT_NE(layer.Input().projection(), nullptr);
  Frames(1);

  std::optional<engine::Bitmap> shot = testsupport::Screenshot("play_scene_aim");
  ASSERT_TRUE(shot);
  auto pixel = [&shot](engine::Vec2 world) {
    engine::Color c = shot->GetPixel(static_cast<int>(std::lround((world.x + 3.6f) * 100)),
                                     static_cast<int>(std::lround((6.4f - world.y) * 100)));
    return Rgb{static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
  };
  // Along the first segment, away from the launcher, the laser covers the backdrop.
  int lit = 0;
  for (float t = 0.3f; t <= 0.8f; t += 0.1f) lit += Distance(pixel(launcher + (aim.path[0] - launcher) * t), kBackdrop) > 30;
  EXPECT_GE(lit, 5);
  EXPECT_GT(Distance(pixel(layer.Input().projection()->worldPosition()), kBackdrop), 20) << "the ghost";
  EXPECT_LE(Distance(pixel({-3.3f, -2.5f}), kBackdrop), 4) << "the field away from the aim";
}

// A finger dragged over the field through the engine's input: the touch component picks the
// layer's collider, the aim follows, and the release fires one shot; a tap on the swap control
// swaps the balls.
TEST_F(GameSceneAimTest, AFingerOnTheFieldAimsAndFiresAndATapOnTheSwapControlSwaps) {
  qb::GameLayer& layer = Layer();
  qb::Battery& battery = *layer.GetBattery();
  qb::BallType second = battery.GetSecondBall()->GetTypeId();
  engine::Input::PushTap(0, Screen(battery.swapAni()->worldPosition()));
  Frames(30);
  EXPECT_EQ(battery.GetMainBall()->GetTypeId(), second);
  EXPECT_EQ(layer.Turn().ShotsFired(), 0);

  engine::Vec2 launcher = battery.worldPosition();
  engine::Input::PushDrag(0, Screen(launcher + engine::Vec2{-1, 2}), Screen(launcher + engine::Vec2{0.4f, 5}), 10);
  Frames(5);
  EXPECT_FALSE(battery.GetAimLine()->GetAimLineData().path.empty()) << "aiming while the finger moves";
  Frames(30);
  EXPECT_EQ(layer.Turn().ShotsFired(), 1);
}

}  // namespace
