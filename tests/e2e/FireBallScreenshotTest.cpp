// A fire ball on a running level, drawn headless by the software renderer and in a window: the
// aim lights what it will burn (screenshots/fire_ball_preview*.png), the shot flies up through
// the board and burns its way (screenshots/fire_ball_burn*.png), and the burnt cells end empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DesignScreenFixture.h"
#include "board/fakes/BoardText.h"
#include "board/model/LevelModel.h"
#include "board/turn/BoardContext.h"
#include "engine_sdl/SceneFixture.h"
#include "play/GameLayer.h"
#include "play/control/GameSceneContent.h"
#include "play/input/AimSelect.h"
#include "play/piece/Bubble.h"
#include "support/Screenshot.h"

namespace {

using engine::Vec2;

class FireBallScreenshotTest : public e2e::DesignScreenTest {
 protected:
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.999f); ++i) engine_->Step();
  }
  void Start() {
    std::vector<std::string_view> rows = {"1 2 3 4 5 6 1 2 3 4 5", " 6 1 2 3 4 5 6 1 2 3", "1 2 3 4 5 6 1 2 3 4 5", " 6 1 2 3 4 5 6 1 2 3"};
    layer = qb::GameLayer::Create();
    qb::GameSceneContent::AddWalls(*layer);
    const std::vector<std::string_view> fields = {"shots 9", "colors 1 2 3 4 5 6"};
    layer->InitWith(qb::testing::BoardText::Meta(rows, fields), qb::LevelType::eNormal, 1);
    Seconds(2.5f);  // the slide-in
    layer->GetBoosters().SetSpecBall(qb::BallType::ePropFlame, nullptr);
    Seconds(0.5f);  // the launcher loads it
  }
  // The aim straight up, a little to the right of the launcher.
  Vec2 Aim() const { return layer->GetBattery()->worldPosition() + Vec2{0.4f, 6}; }
  Vec2 CellOnScreen(const qb::IntCoord& cell) const { return layer->bubbleLayer()->ConvertToWorldSpace(layer->ConvertToLocalPosition(cell)); }
  qb::AimSelect& Select() { return layer->Input().Preview().Select(); }
  qb::TileModel& Tile(const qb::IntCoord& cell) { return layer->Board()->levelModel().Tile(cell); }

  // Draws the aim's preview and the burn with `draw`: before the aim, with it, during the
  // flight and once the board has settled.
  void PlayTheFireBall(const std::function<std::optional<engine::Bitmap>(std::string_view)>& draw) {
    Start();
    std::optional<engine::Bitmap> before = draw("fire_ball_before");
    ASSERT_TRUE(before);
    ASSERT_TRUE(layer->Input().OnTouchBegan(Aim()));
    engine_->Step();
    qb::AimSelect::Cells lit = Select().SelectionFor(qb::IntCoord::NPOS);
    ASSERT_GE(lit.size(), 4u) << "the fire ball burns through every row";
    EXPECT_EQ(static_cast<size_t>(Select().ShownCount()), lit.size());
    std::optional<engine::Bitmap> preview = draw("fire_ball_preview");
    ASSERT_TRUE(preview);
    // A lit ball shows its highlight; a ball far off the path looks as before.
    qb::IntCoord litCell = *lit.begin();
    auto [lx, ly] = Pixel(CellOnScreen(litCell));
    EXPECT_GT(Distance(preview->GetPixel(lx, ly), before->GetPixel(lx, ly)), 12) << "a lit ball";
    auto [ux, uy] = Pixel(CellOnScreen({0, 0}));
    ASSERT_FALSE(lit.contains(qb::IntCoord(0, 0)));
    EXPECT_LE(Distance(preview->GetPixel(ux, uy), before->GetPixel(ux, uy)), 8) << "a ball off the path";

    layer->Input().OnTouchEnded(Aim());
    Seconds(0.2f);
    qb::Bubble* ball = layer->FlyingBall();
    ASSERT_NE(ball, nullptr);
    std::optional<engine::Bitmap> burn = draw("fire_ball_burn");
    ASSERT_TRUE(burn);
    auto [bx, by] = Pixel(ball->worldPosition());
    EXPECT_GT(Distance(burn->GetPixel(bx, by), kBackdrop), 24) << "the flying fire ball";

    Seconds(2.5f);
    for (const qb::IntCoord& cell : lit) EXPECT_FALSE(Tile(cell).IsUsed()) << cell.row << "," << cell.col << " burnt";
    EXPECT_TRUE(Tile({0, 0}).IsUsed()) << "a ball off the path stays";
    EXPECT_EQ(layer->FlyingBall() ? layer->FlyingBall()->IsVisible() : false, false) << "the fire ball is gone";
    std::optional<engine::Bitmap> after = draw("fire_ball_after");
    ASSERT_TRUE(after);
    auto [ax, ay] = Pixel(CellOnScreen(litCell));
    EXPECT_LE(Distance(after->GetPixel(ax, ay), kBackdrop), 8) << "a burnt cell shows the backdrop";
  }

  qb::GameLayer* layer = nullptr;
};

using FireBallWindowTest = sdltest::InWindow<FireBallScreenshotTest>;

TEST_F(FireBallScreenshotTest, TheAimLightsTheBurnAndTheShotBurnsItsWayUp) {
  PlayTheFireBall([](std::string_view name) { return testsupport::Screenshot(std::string(name)); });
}

TEST_F(FireBallWindowTest, TheWindowDrawsTheBurnToo) {
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  std::filesystem::create_directories("screenshots");
  PlayTheFireBall([this](std::string_view name) -> std::optional<engine::Bitmap> {
    auto pixels = platform->RenderAndRead();
    if (!pixels) return std::nullopt;
    EXPECT_TRUE(platform->SaveScreenshot("screenshots/" + std::string(name) + "_window.png"));
    return pixels;
  });
}

}  // namespace
