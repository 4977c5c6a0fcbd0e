// A shot in flight on a running level, after its bounce off the right wall, drawn headless by the
// software renderer and in a window: written to screenshots/shot_flight*.png in the build folder
// to look at, and checked where the flying ball and the board stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "DesignScreenFixture.h"
#include "board/fakes/BoardText.h"
#include "engine_sdl/SceneFixture.h"
#include "play/GameLayer.h"
#include "play/flight/ShotFlight.h"
#include "play/piece/Bubble.h"
#include "support/Screenshot.h"

namespace {

using engine::Color;
using engine::Vec2;

class ShotFlightScreenshotTest : public e2e::DesignScreenTest {
 protected:
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.999f); ++i) engine_->Step();
  }
  // A level of six rows, fired once off the right wall; the frames run until the ball has
  // bounced and flown a little further.
  void FireABounce() {
    std::vector<std::string_view> rows = {"1 2 3 4 5 6 1 2 3 4 5", " 6 1 2 3 4 5 6 1 2 3", "1 2 3 4 5 6 1 2 3 4 5", " 6 1 2 3 4 5 6 1 2 3"};
    layer = qb::GameLayer::Create();
    const std::vector<std::string_view> fields = {"shots 9", "colors 1 2 3 4 5 6"};
    layer->InitWith(qb::testing::BoardText::Meta(rows, fields), qb::LevelType::eNormal, 1);
    Seconds(2.5f);  // the slide-in
    qb::IGameLayer& view = *layer;
    for (float a = 30; a < 80 && angle == 0; a += 0.5f)
      if (view.aimLine()->GetAimLineData(a, false).path.size() == 2) angle = a;
    ASSERT_NE(angle, 0) << "some angle bounces once";
    aim = view.aimLine()->GetAimLineData(angle, false);
    layer->Turn().OnTouchBegan(angle);
    layer->Turn().OnTouchEnded(angle);
    float toWall = Vec2::Distance(qb::GameLayer::DefaultLauncherPosition(), aim.path[0]) / qb::ShotFlight::kBubbleSpeed;
    Seconds(toWall + 0.1f);
    ASSERT_NE(layer->FlyingBall(), nullptr);
    engine_->Step();
  }
  // The flying ball shows over the backdrop, past the wall on its way back, and the board's
  // first ball shows where it stands.
  void ExpectTheFlight(const engine::Bitmap& image) {
    qb::Bubble* ball = layer->FlyingBall();
    ASSERT_NE(ball, nullptr);
    Vec2 at = ball->worldPosition();
    EXPECT_LT(at.x, aim.path[0].x) << "it has come back from the wall";
    EXPECT_GT(at.y, aim.path[0].y);
    auto [x, y] = Pixel(at);
    EXPECT_GT(Distance(image.GetPixel(x, y), kBackdrop), 24) << "the flying ball";
    auto [bx, by] = Pixel(layer->bubbleLayer()->ConvertToWorldSpace(layer->ConvertToLocalPosition(0, 0)));
    EXPECT_GT(Distance(image.GetPixel(bx, by), kBackdrop), 24) << "a board ball";
    // Between the launcher and the wall, behind the ball, only the backdrop shows.
    Vec2 behind = (qb::GameLayer::DefaultLauncherPosition() + aim.path[0]) * 0.5f;
    auto [hx, hy] = Pixel(behind);
    EXPECT_LE(Distance(image.GetPixel(hx, hy), kBackdrop), 8) << "the path behind the ball";
  }

  qb::GameLayer* layer = nullptr;
  float angle = 0;
  qb::IAimLine::AimLineData aim;
};

using ShotFlightWindowTest = sdltest::InWindow<ShotFlightScreenshotTest>;

TEST_F(ShotFlightScreenshotTest, ABouncedShotFliesBackOverTheBackdrop) {
  FireABounce();
  std::optional<engine::Bitmap> shot = testsupport::Screenshot("shot_flight");
  ASSERT_TRUE(shot);
  ExpectTheFlight(*shot);
}

TEST_F(ShotFlightWindowTest, TheWindowDrawsTheFlightToo) {
  FireABounce();
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  auto pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/shot_flight_window.png"));
  ExpectTheFlight(*pixels);
}

}  // namespace
