// Levels 1 to 3 won by the mouse alone: the game opens the play scene on the level (as
// `quorbel --level N` does) for a returning player with boosters to spend, and the hand plays
// it. Each shot's angle comes from the game's own target search; the hand presses on the board
// at a pixel whose aim lands where that angle lands and lets go there. Among the shots of every
// level are a swap on the launcher's swap control and a booster bought from the HUD's bar, then
// aimed and fired. The level must reach its won window within a frame limit; its pictures at
// mid-level and won are kept under artifacts/windowplay/. It runs on the touch feed headless and
// with SDL mouse events in a window under Xvfb.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "E2eOptions.h"
#include "JourneyDriver.h"
#include "app/Game.h"
#include "board/chooser/ProduceBubbleAI.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/GamePlayConfig.h"
#include "board/turn/BoardContext.h"
#include "engine/io/Settings.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "foundation/FileCacheUtil.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "play/input/TouchSimulator.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"
#include "scene/CCMarrow.h"
#include "services/record/ItemType.h"
#include "services/record/UserManager.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using journey::Screen;
using journey::Step;

// Every booster of the bar is unlocked from this top level on.
constexpr int kTopLevel = 60;
constexpr int kBoostersEach = 3;
constexpr std::array kBoosters{qb::ItemType::VortexBall, qb::ItemType::LightingBall, qb::ItemType::ColourfulBall};
// A level's shots, settles and win show, in frames.
constexpr int kLevelFrames = 60 * 150;

using journey::Layer;

qb::BallType Kind(qb::IBubble* ball) { return ball ? ball->GetTypeId() : qb::BallType::eNull; }
qb::BallType Loaded() {
  qb::GameLayer* layer = Layer();
  return layer && layer->GetBattery() ? Kind(layer->GetBattery()->GetMainBall()) : qb::BallType::eNull;
}
bool Won() { return Layer() && Layer()->Board() && Layer()->Board()->gameState == qb::GameStateEnum::eWin; }

// The turn waits for a shot, the launcher is loaded and no lock holds the input.
bool Ready() {
  qb::GameLayer* layer = Layer();
  return layer && layer->Board() && layer->TouchEnabled() && layer->Board()->gameState == qb::GameStateEnum::eWaiting &&
         Loaded() != qb::BallType::eNull;
}

// A case: the level, and the booster bought on it (its HUD button and the ball it loads).
struct Level {
  int id;
  std::string booster;
  qb::BallType ball;
};

class MousePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(server_.Start());
    engine::Settings::Set("server.game", server_.BaseUrl());
    engine::Settings::Set("server.statistics", server_.BaseUrl());
    engine::Settings::Set("server.probe", server_.Url(testsupport::LoopbackServer::kProbe));
    engine::Settings::Set("server.geolocation", server_.Url(testsupport::LoopbackServer::kGeolocation));
    engine::Settings::Set("sdk.interactive", false);
  }
  void TearDown() override {
    server_.Stop();
    engine::Settings::Reset();
    qb::FileCacheUtil::ResetForTests();
  }

  // The landing cell of an ordinary shot at an angle, on the turn's own aim line.
  static qb::IntCoord LandingAt(qb::GameLayer& layer, float angle) {
    const qb::IAimLine::AimLineData& aim = layer.aimLine()->GetAimLineData(angle, false);
    return aim.path.empty() ? qb::IntCoord::NPOS : layer.AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back());
  }

  // A whole screen pixel to press on to aim at `angle`: on the play layer's touch area, off the
  // HUD, inside the aim's range and landing where the angle lands, nearest the angle; as far up
  // the aim as the screen allows, where a pixel turns the aim least.
  static std::optional<Vec2> AimPixel(float angle) {
    qb::GameLayer* layer = Layer();
    qb::AimLine* sight = layer ? layer->GetBattery()->GetAimLine() : nullptr;
    auto* touches = layer ? layer->gameObject()->GetComponent<qb::TouchSimulator>() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!sight || !touches || !camera) return std::nullopt;
    qb::IAimLine::Search search(*layer->aimLine());
    qb::IntCoord landing = LandingAt(*layer, angle);
    Vec2 from = sight->worldPosition();
    float radians = angle * 3.14159265f / 180;
    for (float reach = 5; reach >= 1.5f; reach -= 0.5f) {
      Vec2 along{from.x + reach * std::cos(radians), from.y + reach * std::sin(radians)};
      engine::Vec3 centre = camera->WorldToScreenPoint({along.x, along.y, 0});
      std::optional<Vec2> best;
      float bestOff = 0;
      for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
          Vec2 pixel{std::round(centre.x) + dx, std::round(centre.y) + dy};
          if (pixel.x < 8 || pixel.y < 8 || pixel.x > engine::Screen::width() - 8 || pixel.y > engine::Screen::height() - 8) continue;
          if (!engine::UIRaycast::RaycastAll(pixel).empty() || !touches->ColliderTouched(pixel)) continue;
          engine::Vec3 world = camera->ScreenToWorldPoint({pixel.x, pixel.y, 0});
          float seen = sight->AngleTo({world.x, world.y});
          if (seen < qb::AimLine::kMinAngle || seen > qb::AimLine::kMaxAngle || LandingAt(*layer, seen) != landing) continue;
          if (!best || std::abs(seen - angle) < bestOff) {
            best = pixel;
            bestOff = std::abs(seen - angle);
          }
        }
      }
      if (best) return best;
    }
    return std::nullopt;
  }

  // The swap control's centre on screen, when it takes a press there.
  static std::optional<Vec2> SwapPixel() {
    qb::GameLayer* layer = Layer();
    qb::CCMarrow* swap = layer ? layer->GetBattery()->swapAni() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!swap || !camera || !swap->gameObject()->activeInHierarchy()) return std::nullopt;
    auto* collider = swap->gameObject()->GetComponent<engine::CircleCollider2D>();
    Vec2 centre = swap->worldPosition() + (collider ? collider->offset() : Vec2{});
    engine::Vec3 pixel = camera->WorldToScreenPoint({centre.x, centre.y, 0});
    return Vec2{std::round(pixel.x), std::round(pixel.y)};
  }

  // The next move of a player who follows the game's target search: a tap on the swap control
  // when the search picks the second ball, else the shot at its angle (a booster in front is
  // aimed where the ball behind it would go). None while the turn is not ready.
  std::optional<Step::Strokes> NextShot() {
    if (!Ready()) return std::nullopt;
    qb::GameLayer& layer = *Layer();
    qb::Battery& battery = *layer.GetBattery();
    qb::BallType loaded = Loaded(), second = Kind(battery.GetSecondBall());
    qb::BallType aimed = qb::PropertyUtil::IsColorBall(loaded) ? loaded : second;
    qb::ProduceBubbleAI::Shot shot =
        layer.Board()->produceBubbleAI()->FindShootBubbleAngle({aimed, second, qb::BallType::eNull, qb::BallType::eNull});
    if (shot.Key == second && second != aimed && aimed == loaded) return Swap();
    // A board where nothing is worth a shot gets one straight up.
    float angle = shot.Value != 0 ? static_cast<float>(shot.Value) : 90.0f;
    std::optional<Vec2> at = AimPixel(angle);
    if (!at) {
      ADD_FAILURE() << "no pixel aims at " << angle << " degrees";
      return std::nullopt;
    }
    aimedLanding_ = LandingAt(layer, angle);
    aimChecked_ = false;
    ++shots_;
    // The press aims, the hand rests a moment on the aim and lets go.
    return Step::Strokes{{*at, *at}, 2, {}};
  }
  std::optional<Step::Strokes> Swap() {
    std::optional<Vec2> at = SwapPixel();
    if (!at || !Ready()) return std::nullopt;
    swappedFrom_ = Loaded();
    ++swaps_;
    return Step::Strokes{{*at}, 0, {}};
  }
  // While the hand holds a shot's aim, the line the game draws for it lands where the test aimed:
  // the mouse reaches the game's aim at the pixel the test worked out.
  void CheckAim() {
    qb::GameLayer* layer = Layer();
    auto* touches = layer ? layer->gameObject()->GetComponent<qb::TouchSimulator>() : nullptr;
    if (aimChecked_ || !touches || !touches->Tracking()) return;
    const qb::IAimLine::AimLineData& drawn = layer->GetBattery()->GetAimLine()->GetAimLineData();
    if (drawn.path.empty()) return;
    aimChecked_ = true;
    ++aimsSeen_;
    qb::IntCoord landing = layer->AdjustPlaceCoord(drawn.hitCoord, drawn.turningPoint, drawn.path.back());
    EXPECT_TRUE(landing == aimedLanding_) << "shot " << shots_ << " lands on " << landing.row << "," << landing.col << ", aimed at "
                                          << aimedLanding_.row << "," << aimedLanding_.col;
  }
  // A shot has left the launcher since the last mark.
  void Mark() { marked_ = Layer()->Turn().ShotsFired(); }
  bool FiredSinceMark() const { return Layer() && Layer()->Turn().ShotsFired() > marked_; }

  std::vector<Step> PlayLevel(const Level& level) {
    std::string at = "level" + std::to_string(level.id) + "-";
    auto boosters = [] {
      int held = 0;
      for (qb::ItemType item : kBoosters) held += qb::UserManager::GetInstance()->GetItemCount(item);
      return held;
    };
    return {
        Step::Wait(at + "ready", [] { return Ready(); }, 900).Then([level] {
          EXPECT_EQ(Screen::SceneName(), "GameScene");
          EXPECT_EQ(Screen::TextOf("UIFormGame/tb_level1_9"), "Level " + std::to_string(level.id));
        }),
        // The launcher's two balls change places on a tap of the swap control.
        Step::Gesture(at + "swap", [this]() -> std::optional<Step::Strokes> {
          if (swaps_ > 0) return std::nullopt;  // one tap, then the wheel turns
          second_ = Kind(Layer()->GetBattery()->GetSecondBall());
          return Swap();
        }, [this] { return swaps_ > 0 && Ready() && Loaded() == second_; }, 300)
            .Then([this] {
              EXPECT_EQ(Kind(Layer()->GetBattery()->GetSecondBall()), swappedFrom_) << "the balls changed places";
              EXPECT_EQ(Layer()->Turn().ShotsFired(), 0) << "a swap fires nothing";
              Mark();
            }),
        Step::Gesture(at + "first-shot", [this] { return NextShot(); }, [this] { return FiredSinceMark(); }, 600),
        Step::Wait(at + "booster-ready", [] { return Ready(); }, 900).Then([this, boosters] {
          boostersBefore_ = boosters();
          Mark();
        }),
        // A booster bought from the bar stands in front of the launcher, is aimed and fired.
        Step::Tap(at + "booster", "UIFormGame/" + level.booster, [level] { return Ready() && Loaded() == level.ball; }, 300),
        Step::Gesture(at + "booster-shot", [this] { return NextShot(); }, [this] { return FiredSinceMark(); }, 600)
            .Then([this, boosters] { EXPECT_EQ(boosters(), boostersBefore_ - 1) << "the booster was spent"; }),
        Step::Wait(at + "mid-level", [] { return Ready() || Won(); }, 900)
            .Then([this, level] {
              EXPECT_NE(Loaded(), level.ball) << "the booster has flown";
              Mark();
            })
            .Shot(),
        // The next shot's aim, its line and landing ghost drawn while the hand holds.
        Step::Gesture(at + "aim", [this, at] {
          std::optional<Step::Strokes> strokes = NextShot();
          if (strokes && strokes->points.size() > 1) strokes->heldPicture = at + "aim";
          return strokes;
        }, [this] { return FiredSinceMark() || Won(); }, 600),
        Step::Gesture(at + "play", [this] { return NextShot(); }, [] { return Won(); }, kLevelFrames),
        Step::Wait(at + "won", [] { return Screen::Shown("UIFormWin/btn_next") && Screen::TextOf("UIFormWin/tb_score") == Screen::TextOf("UIFormGame/game_score"); }, 60 * 60)
            .Then([level] {
              EXPECT_EQ(Screen::TextOf("UIFormWin/tb_title"), "Level " + std::to_string(level.id));
              EXPECT_GE(qb::UserManager::GetInstance()->GetLevelStarCount(level.id), 1);
            })
            .Shot(),
    };
  }

  // One launch of the game straight into the level for a returning player, played by the hand.
  void Play(const Level& level, bool headless) {
    shots_ = swaps_ = aimsSeen_ = 0;
    aimChecked_ = true;
    fs::path data = e2e::DataDir() / ("windowplay-" + std::to_string(level.id));
    fs::remove_all(data);
    qb::GameOptions options = e2e::HeadlessOptions();
    options.headless = headless;
    options.dataDir = data.string();
    options.level = level.id;
    options.seed = 7;
    journey::Player player(PlayLevel(level), fs::path(QB_ARTIFACTS_DIR) / "windowplay" / (headless ? "headless" : "window"));
    player.Watch([this] { CheckAim(); });
    // The play scene opened by number reads no record (the loading scene would): the player it
    // starts for is a returning one from the first frame on, past level 60 with boosters.
    journey::RunLaunch(options, player, "level " + std::to_string(level.id) + " ", [] {
      qb::UserManager* record = qb::UserManager::GetInstance();
      record->SetTopLevelId(kTopLevel);
      for (qb::ItemType item : kBoosters) record->AddItemCount(item, kBoostersEach - record->GetItemCount(item), false, false, false);
    });
    EXPECT_LE(player.FramesRun(), kLevelFrames) << "level " << level.id << " took too long to win";
    EXPECT_GE(swaps_, 1);
    EXPECT_GE(shots_, 3);
    EXPECT_EQ(aimsSeen_, shots_) << "every shot's aim was drawn while the hand held it";
  }

  testsupport::LoopbackServer server_;
  int shots_ = 0, swaps_ = 0, aimsSeen_ = 0, marked_ = 0, boostersBefore_ = 0;
  qb::BallType second_ = qb::BallType::eNull, swappedFrom_ = qb::BallType::eNull;
  qb::IntCoord aimedLanding_ = qb::IntCoord::NPOS;
  bool aimChecked_ = true;
};

// Each level buys another booster: the black hole, the lightning and the rainbow ball.
const Level kLevel1{1, "btn_prop_1", qb::BallType::ePropBlackHole};
const Level kLevel2{2, "btn_prop_3", qb::BallType::ePropLightning};
const Level kLevel3{3, "btn_prop_4", qb::BallType::ePropRainbowBall};

TEST_F(MousePlayTest, LevelOneOnTheTouchFeed) { Play(kLevel1, true); }
TEST_F(MousePlayTest, LevelTwoOnTheTouchFeed) { Play(kLevel2, true); }
TEST_F(MousePlayTest, LevelThreeOnTheTouchFeed) { Play(kLevel3, true); }

// In a real window every shot is the mouse's. Without a display the test skips, unless
// QB_REQUIRE_DISPLAY is set (the run under Xvfb), where that is a failure.
class WindowPlayTest : public MousePlayTest {
 protected:
  void SetUp() override {
    if (!sdltest::DisplayOrFail()) GTEST_SKIP() << "no display";
    MousePlayTest::SetUp();
  }
};

TEST_F(WindowPlayTest, LevelOneByTheMouse) { Play(kLevel1, false); }
TEST_F(WindowPlayTest, LevelTwoByTheMouse) { Play(kLevel2, false); }
TEST_F(WindowPlayTest, LevelThreeByTheMouse) { Play(kLevel3, false); }

}  // namespace
