// The play scene as the game opens it by name: the in-level HUD over the level, the board under
// its top bar, the launcher on its mark, its numbers following the play, its booster bar in with
// the launcher, the third level's swap lesson, and a level played by auto play to its win with
// the HUD following, after which auto play starts the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ShellWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "board/rules/GamePlayConfig.h"
#include "board/turn/BoardContext.h"
#include "corelib/tutor/UI_TutorManager.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine_sdl/SceneFixture.h"
#include "play/GameLayer.h"
#include "play/PlayComponents.h"
#include "play/control/GameControl.h"
#include "play/input/AimSelect.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"
#include "play/launcher/Bullet.h"
#include "play/launcher/Roulette.h"
#include "scene/CCMarrow.h"
#include "play/piece/Bubble.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/hud/Item_di.h"
#include "screens/hud/Score_bar_all.h"
#include "screens/hud/Teach_action.h"
#include "screens/hud/UIFormGame.h"
#include "screens/hud/Up_board.h"
#include "services/data/GameData.h"
#include "services/tables/RunDataManager.h"
#include "support/ReferencePicture.h"

namespace e2etest {
namespace {

class GameSceneHudTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    qb::RegisterPlayComponents();
    qb::ShellScenes::Register();
    qb::GameData::isStartupByCoverScene = true;  // the services the loading scene brings up:
    qb::AssetManager::GetInstance().Load();
    ASSERT_TRUE(qb::LevelManager::GetInstance().Load(qb::LevelType::eNormal));
    qb::RunDataManager::GetInstance()->Load();
    engine::Random::InitState(3);
  }
  void TearDown() override {
    qb::GamePlayConfig::attack = {};
    qb::GameData::ResetForTests();
    qb::LevelManager::ResetInstance();
    qb::RunDataManager::ResetForTests();
    qb::AssetManager::ResetForTests();
    ShellWindowTest::TearDown();
  }
  // Opens the play scene on `level` for a player whose top level is `top`, and lets the board
  // slide in and the opening banner play.
  void Open(int level, int top, int frames = 240) {
    qb::UserManager::GetInstance()->user.topLevelId = top;
    qb::GameData::currentLevelId = level;
    engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kGameScene));
    Frames(frames);
    control_ = qb::GameControl::instance();
    ASSERT_NE(control_, nullptr);
    hud_ = dynamic_cast<qb::UIFormGame*>(control_->BattleUI());
    ASSERT_NE(hud_, nullptr);
  }
  qb::GameLayer& Layer() const { return *control_->layer.Get(); }
  qb::Item_di& Bar() const { return *hud_->item_di; }
  std::string ShotsShown() const { return Bar().ball_num->text(); }
  engine::Vec2 ScreenOf(engine::Vec2 world) const {
    engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }
  // The world rectangle of a layout object: bottom and top.
  static std::pair<float, float> WorldSpan(engine::Component* object) {
    engine::Vec3 corners[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {corners[0].y, corners[1].y};
  }

  // Level 1 auto-played to its win: the shots shown count down with the play, the bar fills,
  // stars pop; then auto play starts the next level behind the same HUD.
  void AutoPlayLevelOneToItsWin() {
    qb::GamePlayConfig::attack.enable = true;
    Open(1, 1, 5);
    qb::GameLayer& layer = Layer();
    auto meta = qb::LevelManager::GetInstance().GetLevelMeta(1, qb::LevelType::eNormal);
    qb::Score_bar_all& bar = *hud_->up_board->score_bar_all;
    int lowestShots = static_cast<int>(meta->remainingbubble), mostStars = 0;
    float fullest = 0;
    bool won = false;
    // Until the level has ended: the shots shown count down with the play, the bar fills and
    // stars pop as the score passes them.
    for (int frame = 0; frame < 60 * 120 && !layer.Turn().Ended(); ++frame) {
      Frames(1);
      won = won || layer.Board()->gameState == qb::GameStateEnum::eWin;
      if (!won) {
        EXPECT_EQ(std::stoi(ShotsShown()), layer.GetRemainingbubble());
        lowestShots = std::min(lowestShots, std::stoi(ShotsShown()));
      }
      fullest = std::max(fullest, bar.SrcType->value());
      int lit = 0;
      for (const auto& star : bar.stars) lit += star && star->gameObject()->activeSelf();
      mostStars = std::max(mostStars, lit);
    }
    ASSERT_TRUE(layer.Turn().Ended());
    ASSERT_TRUE(layer.Turn().GetOutcome().won);
    EXPECT_LT(lowestShots, static_cast<int>(meta->remainingbubble)) << "the shots counted down";
    EXPECT_GT(fullest, 0) << "the score bar filled";
    EXPECT_GE(mostStars, 1) << "a star popped";
    // Auto play moves on: the next level starts behind the same HUD.
    for (int frame = 0; frame < 60 * 20 && control_->levelId == 1; ++frame) Frames(1);
    EXPECT_EQ(control_->levelId, 2);
    Frames(10);
    EXPECT_EQ(hud_->up_board->tb_level1_9->text(), "Level 2");
    EXPECT_EQ(ShotsShown(), std::to_string(qb::LevelManager::GetInstance().GetLevelMeta(2, qb::LevelType::eNormal)->remainingbubble));
  }

  qb::GameControl* control_ = nullptr;
  qb::UIFormGame* hud_ = nullptr;
};

using GameSceneHudWindowTest = sdltest::InWindow<GameSceneHudTest>;

TEST_F(GameSceneHudTest, TheHudStandsOverTheLevelWithItsNumbersTheBoardUnderItsBarAndItsBoosterBar) {
  Open(5, 5);
  qb::GameLayer& layer = Layer();
  ASSERT_TRUE(layer.TouchEnabled()) << "the banner and the slide-in have ended";
  EXPECT_EQ(layer.GameHud(), hud_);
  auto meta = qb::LevelManager::GetInstance().GetLevelMeta(5, qb::LevelType::eNormal);
  EXPECT_EQ(ShotsShown(), std::to_string(meta->remainingbubble));
  EXPECT_EQ(hud_->up_board->game_goal->text(), std::to_string(layer.GetBoosters().AccumulateTargetCount(qb::LevelType::eNormal)));
  EXPECT_EQ(hud_->up_board->tb_level1_9->text(), "Level 5");
  EXPECT_TRUE(Bar().gameObject()->activeSelf()) << "the booster bar came in with the launcher";
  EXPECT_LT(engine::Vec2::Distance(layer.GetBattery()->worldPosition(), hud_->GetBatteryPosition()), 1e-3f);
  EXPECT_FLOAT_EQ(layer.DownPosY(), hud_->GetBallFallPosition());

  // Every ball of the board hangs below the top bar and above the booster bar.
  float barBottom = WorldSpan(hud_->up_board.Get()).first;
  float propTop = WorldSpan(&Bar()).second;
  qb::BoardContext& board = *layer.Board();
  int seen = 0;
  for (int r = 0; r <= board.mapRows; ++r) {
    for (int c = 0; c < board.levelModel().ColumnCount(r); ++c) {
      qb::Bubble* ball = layer.GetBubble(r, c);
      if (!ball) continue;
      ++seen;
      float y = ball->worldPosition().y;
      EXPECT_LE(y + 0.33f, barBottom + 0.02f) << r << "," << c;
      EXPECT_GT(y, propTop) << r << "," << c;
    }
  }
  EXPECT_GT(seen, 20);
  // The picture: the top bar, the board right under it, the open field, the booster bar.
  std::optional<engine::Bitmap> shot = Picture("play_scene_hud_level5");
  ASSERT_TRUE(shot);
  const engine::Color backdrop = engine::Color::FromBytes(40, 52, 84);
  auto at = [&shot](float fx, float fy) { return shot->GetPixel(static_cast<int>(fx * 720), static_cast<int>(fy * 1280)); };
  int barCovered = 0, boardCovered = 0, propCovered = 0, samples = 0;
  for (float fx = 0.05f; fx < 0.95f; fx += 0.05f) {
    ++samples;
    barCovered += Distance(at(fx, 0.12f), backdrop) > 0.1f;
    boardCovered += Distance(at(fx, 0.2f), backdrop) > 0.1f;
    propCovered += Distance(at(fx, 0.97f), backdrop) > 0.1f;
  }
  EXPECT_EQ(barCovered, samples) << "the top bar spans the screen";
  EXPECT_GT(boardCovered, samples * 3 / 4) << "the board's first rows right under it";
  EXPECT_GT(propCovered, samples * 3 / 4) << "the booster bar";
  EXPECT_LE(Distance(at(0.5f, 0.62f), backdrop), 0.02f) << "open field below the board";
}

// The wheel's second ball and its swap control stand over the booster bar: each changes the
// picture where it stands when it is taken away.
TEST_F(GameSceneHudTest, TheLaunchersSecondBallAndSwapControlShowOverTheBoosterBar) {
  Open(40, 60);
  qb::Battery& launcher = *Layer().GetBattery();
  ASSERT_GE(launcher.roulette()->Count(), 2u);
  std::optional<engine::Bitmap> shown = Picture("play_scene_wheel_over_bar");
  ASSERT_TRUE(shown);
  auto [barBottom, barTop] = WorldSpan(&Bar());
  for (engine::GameObject* part : {launcher.roulette()->At(1)->GetBubble()->gameObject(), launcher.swapAni()->gameObject()}) {
    engine::Vec2 px = ScreenOf({part->transform()->position().x, part->transform()->position().y});
    ASSERT_LT(part->transform()->position().y, barTop) << part->name() << " stands in the bar's height";
    part->SetActive(false);
    std::optional<engine::Bitmap> hidden = Picture("play_scene_wheel_part_hidden");
    part->SetActive(true);
    ASSERT_TRUE(hidden);
    int x = static_cast<int>(px.x), y = 1280 - static_cast<int>(px.y);
    EXPECT_GT(Distance(shown->GetPixel(x, y), hidden->GetPixel(x, y)), 0.1f) << part->name() << " is covered";
  }
}

TEST_F(GameSceneHudTest, ALevelAutoPlayedToItsWinDrivesTheHudAndThenTheNextLevelStarts) { AutoPlayLevelOneToItsWin(); }

TEST_F(GameSceneHudWindowTest, ALevelAutoPlayedInAWindowDrivesTheHud) { AutoPlayLevelOneToItsWin(); }

TEST_F(GameSceneHudTest, TheThirdLevelsFirstTryPointsAtTheSwapUntilTheMarkerIsTapped) {
  Open(3, 3);
  engine::GameObject* marker = Bar().teachMarkers[0].Get();
  ASSERT_NE(marker, nullptr);
  ASSERT_TRUE(marker->activeSelf()) << "shown while the lesson runs";
  EXPECT_TRUE(qb::UI_TutorManager::GetInstance()->IsTutoring());
  std::optional<engine::Bitmap> shot = Picture("play_scene_teach_lv3");
  ASSERT_TRUE(shot);
  engine::Vec3 p = marker->transform()->position();
  engine::Input::PushTap(0, ScreenOf({p.x, p.y}));
  Frames(60);
  EXPECT_FALSE(marker->activeSelf()) << "the tap ended the lesson";
  EXPECT_FALSE(qb::UI_TutorManager::GetInstance()->IsTutoring());
  EXPECT_TRUE(Layer().TouchEnabled());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(GameSceneHudTest, TheFirstLevelsLessonSweepsTheAimUntilATouchAndComesBackAfterAFailedRelease) {
  Open(1, 1, 60 * 5);
  qb::GameLayer& layer = Layer();
  qb::AimLine& aim = *layer.GetBattery()->GetAimLine();
  ASSERT_TRUE(layer.Teach().basicTeach());
  EXPECT_EQ(layer.Teach().teachType(), qb::TeachType::eLvOneTeach);
  EXPECT_TRUE(layer.Teach().teachBlack()->activeSelf()) << "the screen is dimmed";
  EXPECT_NE(aim.Hint().hand(), nullptr) << "the hand rides the aim";
  EXPECT_TRUE(Bar().teach_action->lv1_teach->gameObject()->activeInHierarchy()) << "with the HUD's text";
  float before = aim.GetAimLineData().angle;
  Frames(20);
  EXPECT_NE(aim.GetAimLineData().angle, before) << "the aim sweeps by itself";
  std::optional<engine::Bitmap> shot = Picture("play_scene_lesson_level1");
  ASSERT_TRUE(shot);
  // The lesson's words read light on its dark board (left half of its two lines, clear of the hand).
  auto light = [](engine::Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  EXPECT_GT(testsupport::MatchingPixels(*shot, 120, 915, 420, 990, light), 300) << "the lesson's text";

  engine::Vec2 launcher = layer.GetBattery()->worldPosition();
  ASSERT_TRUE(layer.Input().OnTouchBegan(launcher + engine::Vec2{0.5f, 3}));
  EXPECT_FALSE(layer.Teach().basicTeach()) << "a touch stops it";
  EXPECT_FALSE(layer.Teach().teachBlack()->activeSelf());
  EXPECT_EQ(aim.Hint().hand(), nullptr);
  EXPECT_FALSE(Bar().teach_action->gameObject()->activeSelf());
  // Moved below the launcher and released there, the aim is not valid: no shot, and the lesson
  // comes back.
  layer.Input().OnTouchMoved(launcher + engine::Vec2{1, -0.5f});
  layer.Input().OnTouchEnded(launcher + engine::Vec2{1, -0.5f});
  Frames(1);
  EXPECT_EQ(layer.Turn().ShotsFired(), 0);
  EXPECT_TRUE(layer.Teach().basicTeach());
  EXPECT_TRUE(layer.Teach().teachBlack()->activeSelf());
}

TEST_F(GameSceneHudTest, ABombBoostersAimLightsItsArea) {
  Open(5, 5);
  qb::GameLayer& layer = Layer();
  layer.GetBoosters().SetSpecBall(qb::BallType::ePropBomb, nullptr);
  Frames(2);
  std::optional<engine::Bitmap> before = Picture("play_scene_before_aim");
  engine::Vec2 launcher = layer.GetBattery()->worldPosition();
  ASSERT_TRUE(layer.Input().OnTouchBegan(launcher + engine::Vec2{-0.6f, 3}));
  const qb::IAimLine::AimLineData& aim = layer.GetBattery()->GetAimLine()->GetAimLineData();
  ASSERT_FALSE(aim.path.empty());
  qb::IntCoord landing = layer.AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back());
  qb::AimSelect& select = layer.Input().Preview().Select();
  size_t lit = select.SelectionFor(landing).size();
  EXPECT_GE(lit, 7u) << "the landing and its rings";
  EXPECT_EQ(static_cast<size_t>(select.ShownCount()), lit);
  Frames(1);
  std::optional<engine::Bitmap> after = Picture("play_scene_bomb_aim");
  ASSERT_TRUE(before && after);
  // A lit ball beside the landing shows the highlight over it.
  qb::IntCoord beside = qb::IntCoord::NPOS;
  for (const qb::IntCoord& cell : select.SelectionFor(landing))
    if (layer.GetBubble(cell)) beside = cell;
  ASSERT_NE(beside, qb::IntCoord::NPOS);
  engine::Vec2 at = layer.bubbleLayer().Get()->ConvertToWorldSpace(layer.ConvertToLocalPosition(beside));
  engine::Vec2 px = ScreenOf(at);
  int x = static_cast<int>(px.x), y = 1280 - static_cast<int>(px.y);
  EXPECT_GT(Distance(before->GetPixel(x, y), after->GetPixel(x, y)), 0.05f);
  layer.Input().OnTouchMoved(launcher + engine::Vec2{1, -0.5f});
  EXPECT_EQ(select.ShownCount(), 0) << "an aim without a path lights nothing";
}

TEST_F(GameSceneHudTest, TheSecondLevelsLessonSweepsAShotOffAWall) {
  Open(2, 2, 60 * 5);
  qb::GameLayer& layer = Layer();
  ASSERT_TRUE(layer.Teach().basicTeach());
  EXPECT_EQ(layer.Teach().teachType(), qb::TeachType::eLvTwoTeach);
  bool bounced = false;
  for (int frame = 0; frame < 60 * 5 && !bounced; ++frame) {
    Frames(1);
    bounced = layer.GetBattery()->GetAimLine()->GetAimLineData().path.size() == 2;
  }
  EXPECT_TRUE(bounced) << "the sweep aims off a wall";
}

TEST_F(GameSceneHudTest, ALevelWonBeforeTeachesNothing) {
  Open(1, 2, 60 * 5);
  EXPECT_FALSE(Layer().Teach().basicTeach());
  EXPECT_FALSE(Layer().Teach().teachBlack()->activeSelf());
  EXPECT_TRUE(Layer().TouchEnabled());
}

}  // namespace
}  // namespace e2etest
