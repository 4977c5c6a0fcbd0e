// Pictures of the in-level HUD drawn headless from its shipped layout and art, written to
// screenshots/: a normal level's boards at levels 9 and 10, the challenge board, the booster
// bar with a tip, and the opening banner.
#include "HudFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/actions/GameActionManager.h"
#include "engine_sdl/SceneFixture.h"
#include "screens/levelstart/UIFormStandby.h"
#include "engine/render/SpriteAtlas.h"
#include "screens/hud/Up_board.h"
#include "support/ReferencePicture.h"

namespace {

using e2etest::HudTest;

class HudScreenshotTest : public HudTest {
 protected:
  static engine::Color LevelTexel(const char* sprite, int x, int y) {
    auto s = engine::SpriteAtlas::Find("Art/level", sprite);
    return s ? s->texture()->GetPixel(s->rect().x + x, s->rect().y + y) : engine::Color::Clear();
  }
  // Pixels in the box brighter than `level` in every channel (white text on the boards).
  static int Bright(const engine::Bitmap& image, int x0, int y0, int x1, int y1, float level = 0.92f) {
    auto bright = [level](engine::Color c) { return c.r > level && c.g > level && c.b > level; };
    return testsupport::MatchingPixels(image, x0, y0, x1, y1, bright);
  }
  static int NotBlack(const engine::Bitmap& image, int x0, int y0, int x1, int y1) {
    return testsupport::MatchingPixels(image, x0, y0, x1, y1, [](engine::Color c) { return c.r + c.g + c.b > 0.15f; });
  }
  // The share of pixels of two pictures that differ by more than tolerance in some channel.
  static float Differing(const engine::Bitmap& a, const engine::Bitmap& b, float tolerance) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += Distance(a.GetPixel(x, y), b.GetPixel(x, y)) > tolerance;
    return static_cast<float>(n) / static_cast<float>(a.width() * a.height());
  }
  void ShowLevelTen() {
    qb::UserManager::GetInstance()->user.items[qb::ItemType::VortexBall] = 3;
    Start(10, 60);
    hud->SetRemainderBubbles(24);
    hud->SetRemainingbubbleText(31);
    hud->SetScoreText(2200, true);
    hud->RunEnterAction();
    for (auto& tip : level_.tips) tip.onShown(nullptr);  // the stars passed, lit without their flight
    Frames(30);
  }
};

using HudWindowTest = sdltest::InWindow<HudScreenshotTest>;

}  // namespace

TEST_F(HudScreenshotTest, ANormalLevelShowsItsTopBoardScoreBarAndBoosterBar) {
  ShowLevelTen();
  auto image = Picture("UIFormGame_level10");
  ASSERT_TRUE(image);
  // The top band's face, away from the panels, and the booster bar's face.
  EXPECT_GT(NotBlack(*image, 0, 0, 720, 180), 720 * 150) << "the top band";
  EXPECT_GT(NotBlack(*image, 0, 1140, 720, 1280), 720 * 100) << "the booster bar";
  EXPECT_GT(Bright(*image, 20, 20, 190, 110), 60) << "the level label and number";
  EXPECT_GT(Bright(*image, 570, 20, 700, 110), 30) << "the goal count";
  EXPECT_GT(Bright(*image, 300, 1180, 420, 1260), 30) << "the shots left";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(HudScreenshotTest, LevelNineShowsItsOneLabel) {
  Start(9, 9);
  Frames(2);
  auto image = Picture("UIFormGame_level9");
  ASSERT_TRUE(image);
  EXPECT_GT(Bright(*image, 20, 20, 190, 110), 60) << "\"Level 9\"";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(HudScreenshotTest, TheChallengeBoardShowsTheDateAndTheCoinBar) {
  qb::GameData::isChallengeStage = true;
  Start(400, 50, {1, 2, 3}, qb::LevelType::eChallenge, {"56 56 60 1 1"});
  hud->SetScoreText(0, true);
  hud->SetScoreText(3, false);
  Frames(300);
  auto image = Picture("UIFormGame_challenge");
  ASSERT_TRUE(image);
  EXPECT_GT(NotBlack(*image, 0, 0, 720, 180), 720 * 150);
  EXPECT_GT(Bright(*image, 20, 20, 190, 110), 40) << "the month and the day";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(HudScreenshotTest, TheOpeningBannerAndABoosterTip) {
  Start(30, 30);
  hud->RunEnterAction();
  hud->item_di->PropClick(2);  // locked: its tip
  bool done = false;
  hud->ShowPopAllBubbles([&] { done = true; });
  Frames(30 + 40);
  auto image = Picture("UIFormGame_banner");
  ASSERT_TRUE(image);
  EXPECT_GT(NotBlack(*image, 0, 500, 720, 800), 20000) << "the banner over the middle";
  EXPECT_GT(NotBlack(*image, 170, 1020, 470, 1140), 10000) << "the tip above the bar";
  Frames(200);
  EXPECT_TRUE(done);
  EXPECT_FALSE(Shown(hud->pop_all_bubbles));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(HudWindowTest, TheHudAndTheLevelStartWindowDrawInAWindowAsHeadless) {
  ShowLevelTen();
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  auto headless = Picture("UIFormGame_level10");
  auto shown = platform->RenderAndRead();
  ASSERT_TRUE(headless && shown);
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UIFormGame_window.png"));
  // OpenGL and the software renderer differ at edges.
  EXPECT_LT(Differing(*headless, *shown, 0.1f), 0.05f);

  ASSERT_NE(qb::LevelManager::GetInstance().Load(qb::LevelType::eNormal), nullptr);
  qb::GameActionManager::InitWhenEngineStart();
  auto* window = qb::UI_ManagerEx::PopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
  ASSERT_NE(window, nullptr);
  window->InitWith(20, qb::LevelType::eNormal);
  Frames(40);
  headless = Picture("UIFormStandby_over_hud");
  shown = platform->RenderAndRead();
  ASSERT_TRUE(headless && shown);
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UIFormStandby_window.png"));
  EXPECT_LT(Differing(*headless, *shown, 0.1f), 0.05f);
  qb::LevelManager::ResetInstance();
}
