// A player's journey through the real game, as one table of steps: the first launch (the
// loading cover, the privacy prompt, level 1 with its lesson, the won window, the curtain, the
// home page), the map and level 2, the rewards of a record at top level 24, and a second launch
// on the same data folder. It runs headless and in a window under Xvfb, against the loopback
// servers and the simulated SDK; every screen it reaches is kept under artifacts/journey/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "E2eOptions.h"
#include "JourneyDriver.h"
#include "app/Game.h"
#include "board/rules/GamePlayConfig.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "foundation/FileCacheUtil.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "board/turn/BoardContext.h"
#include "services/record/FormType.h"
#include "services/record/ItemType.h"
#include "services/record/UserManager.h"
#include "services/tables/RunDataManager.h"
#include "support/LoopbackServer.h"
#include "support/ReturningRecord.h"

namespace {

namespace fs = std::filesystem;
using journey::Screen;
using journey::Step;
using Act = Step::Act;

// The folder the journey's pictures go to: artifacts/journey/<variant>/ in the build folder.
fs::path Pictures(const std::string& variant) { return fs::path(QB_ARTIFACTS_DIR) / "journey" / variant; }

using journey::Layer;

// The play scene's developer switch: the auto attack plays on from the next shot, as its panel
// switches it.
void SwitchAutoAttack(bool on) {
  qb::GamePlayConfig::attack.enable = on;
  if (on && Layer()) Layer()->Turn().AutoAttack();
}

// How many of the three stars named prefix1 to prefix3 (then suffix) show.
int StarsShown(const std::string& prefix, const std::string& suffix = "") {
  int shown = 0;
  for (int i = 1; i <= 3; ++i) shown += Screen::Shown(prefix + std::to_string(i) + suffix);
  return shown;
}

class JourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(server_.Start());
    data_ = e2e::DataDir() / "journey";
    fs::remove_all(data_);
    settings_ = e2e::DataDir() / "journey-settings.json";
    nlohmann::json settings{{"server.game", server_.BaseUrl()},
                            {"server.statistics", server_.BaseUrl()},
                            {"server.probe", server_.Url(testsupport::LoopbackServer::kProbe)},
                            {"server.geolocation", server_.Url(testsupport::LoopbackServer::kGeolocation)},
                            {"sdk.interactive", false},
                            {"sdk.rewardAdResult", "reward"},
                            {"sdk.payResult", "success"}};
    std::ofstream(settings_) << settings.dump(2);
  }
  void TearDown() override {
    server_.Stop();
    qb::GamePlayConfig::attack = {};
    engine::Settings::Reset();
  }

  // One launch of the game over the journey's data folder, played by the steps.
  void Launch(std::vector<Step> steps, const std::string& variant, bool headless) {
    percents_.clear();
    playButton_.clear();
    sawPrompt_ = sawGameScene_ = false;
    qb::GameOptions options = e2e::HeadlessOptions();
    options.headless = headless;
    options.dataDir = data_.string();
    options.settingsFile = settings_.string();
    options.seed = 7;
    journey::Player player(std::move(steps), Pictures(variant));
    player.Watch([this] {
      std::string label = Screen::TextOf("UIFormCover/tb_percent", true);
      if (!label.empty()) percents_.push_back(label);
    });
    player.Watch([this] {
      engine::GameObject* button = Screen::Find("UIFormMainMenu/btn_play_lv/map_lv_btn", true);
      auto* skeleton = button ? button->GetComponent<engine::SkeletonGraphic>() : nullptr;
      if (skeleton && (playButton_.empty() || playButton_.back() != skeleton->animationName())) playButton_.push_back(skeleton->animationName());
    });
    player.Watch([this] {
      sawPrompt_ = sawPrompt_ || Screen::WindowOpen("UIFormPrivacyUpdate");
      sawGameScene_ = sawGameScene_ || Screen::SceneName() == "GameScene";
    });
    journey::RunLaunch(options, player, "");
  }

  // Each frame's label of the loading bar, in order, while the cover shows.
  std::vector<std::string> percents_;

  // The first launch: the cover, the prompt, level 1 and its lesson won, home.
  std::vector<Step> FirstLaunch() {
    return {
        Step::Wait("cover-start", [] { return Screen::Shown("UIFormCover/tb_percent"); }, 5)
            .Then([] { EXPECT_EQ(Screen::TextOf("UIFormCover/tb_percent"), "0%") << "the cover's first frame"; })
            .Shot(),
        Step::Wait("cover-100", [this] { return !percents_.empty() && percents_.back() == "100%"; }, 200)
            .Then([this] {
              // The bar's 101 steps, one a frame, each frame ending on its own label: 0 % with the
              // cover's first frame up to 100 %, where the label gives way to the loading mark.
              std::vector<std::string> expected;
              for (int i = 0; i <= 100; ++i) expected.push_back(std::to_string(i) + "%");
              EXPECT_EQ(percents_, expected);
              EXPECT_FALSE(Screen::Shown("UIFormCover/tb_percent"));
              EXPECT_TRUE(Screen::Shown("UIFormCover/cover_loading"));
            })
            .Shot(),
        Step::Wait("prompt", [] { return Screen::Shown("UIFormPrivacyUpdate/btn_accepct"); }, 300).Shot(),
        Step::Tap("accept", "UIFormPrivacyUpdate/btn_accepct", [] { return !Screen::WindowOpen("UIFormPrivacyUpdate"); }, 300),
        Step::Wait("hud-start", [] { return Screen::SceneName() == "GameScene" && Screen::Shown("UIFormGame/teach_action/lv1_teach"); }, 600)
            .Then([] {
              EXPECT_EQ(Screen::TextOf("UIFormGame/tb_level1_9"), "Level 1");
              EXPECT_EQ(Screen::TextOf("UIFormGame/game_score"), "0");
              EXPECT_TRUE(Screen::Shown("UIFormGame/teach_action/lv1_teach")) << "level 1 teaches aiming";
            })
            .Shot(),
    };
  }

  // A level played from its start to home: the auto attack wins it, the won window counts the
  // score and shows the stars, next brings the curtain and the home page.
  static int ShotsShown() { return std::stoi("0" + Screen::TextOf("UIFormGame/ball_num")); }
  std::vector<Step> WinLevel(int level) {
    std::string title = "Level " + std::to_string(level), at = "level" + std::to_string(level) + "-";
    return {
        Step::AutoAttack(
            at + "auto-attack",
            [this] {
              shotsAtStart_ = 0;
              SwitchAutoAttack(true);
            },
            [] { return Screen::TextOf("UIFormGame/game_score") != "0"; }, 900),
        Step::Wait(at + "hud-mid-level", [this] {
          // The most shown is the level's count, once the HUD has it; two shots later it is mid-level.
          shotsAtStart_ = std::max(shotsAtStart_, ShotsShown());
          return ShotsShown() <= shotsAtStart_ - 2;
        }, 1800)
            .Then([] { EXPECT_NE(Screen::TextOf("UIFormGame/game_score"), "0"); })
            .Shot(),
        Step::Wait(at + "won", [] { return Layer()->Board()->gameState == qb::GameStateEnum::eWin; }, 60 * 120),
        Step::AutoAttack(at + "auto-attack-off", [] { SwitchAutoAttack(false); }, nullptr, 0),
        Step::Wait(at + "won-window", [] { return Screen::Shown("UIFormWin/btn_next") && Screen::TextOf("UIFormWin/tb_score") == Screen::TextOf("UIFormGame/game_score"); }, 600)
            .Then([title, level] {
              EXPECT_EQ(Screen::TextOf("UIFormWin/tb_title"), title);
              int stars = StarsShown("UIFormWin/star_");
              EXPECT_GE(stars, 1);
              EXPECT_EQ(stars, qb::UserManager::GetInstance()->GetLevelStarCount(level)) << title << ": the stars the record keeps";
            })
            .Shot(),
        Step::Tap(at + "curtain", "UIFormWin/btn_next", [] { return Screen::WindowOpen("UIFormCloud"); }, 300).Shot(),
        Step::Wait(at + "home", [] { return Screen::SceneName() == "mainScene" && !Screen::WindowOpen("UIFormCloud"); }, 600).Shot(),
    };
  }

  // Home after level 1: the play button's show, the level-start window for level 2, closed; the
  // map flung (the bars hide and come back); level 2 tapped on the map, played and won.
  std::vector<Step> Home() {
    return {
        Step::Wait("level-start", [] { return Screen::Shown("UIFormStandby/btn_close") && Screen::TextOf("UIFormStandby/level_title") == "Level 2"; }, 600)
            .Then([this] { EXPECT_NE(std::find(playButton_.begin(), playButton_.end(), "show"), playButton_.end()) << "the play button showed itself first"; })
            .Shot(),
        Step::Tap("level-start-closed", "UIFormStandby/btn_close", [] { return !Screen::WindowOpen("UIFormStandby"); }, 300),
        Step::Fling("map-mid-fling", "UIFormMainMenu/page/map", {0, 420}, [] { return !Screen::Shown("UIFormMainMenu/page/right"); }, 120).Shot(),
        Step::Wait("map-bars-back", [] { return Screen::Shown("UIFormMainMenu/page/right"); }, 600),
        // The fling has run the map down to level 1; level 2 is dragged back into view.
        Step::Drag("map-drag", "UIFormMainMenu/page/map", {0, -500}, nullptr, 120),
        Step::Drag("map-drag-again", "UIFormMainMenu/page/map", {0, -500}, [] { return Screen::Shown("UIFormMainMenu/map/[level_num=2]"); }, 120),
        Step::Tap("map-level2", "UIFormMainMenu/map/[level_num=2]", [] { return Screen::Shown("UIFormStandby/btn_play") && Screen::TextOf("UIFormStandby/level_title") == "Level 2"; }, 300),
        Step::Tap("level2-play", "UIFormStandby/btn_play", [] { return Screen::SceneName() == "GameScene" && Screen::TextOf("UIFormGame/tb_level1_9") == "Level 2"; }, 600)
            .Shot(),
    };
  }

  // Steps one after another.
  static std::vector<Step> Join(std::vector<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (auto& part : parts)
      for (auto& step : part) all.push_back(std::move(step));
    return all;
  }

  // What home shows of the record, and what the record holds beside it.
  struct Record {
    std::string coins, stars, nextLevel, task;
    int vortexBalls = 0, tasksDone = 0;
    bool operator==(const Record&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Record& r) {
      return out << "coins " << r.coins << ", stars " << r.stars << ", " << r.nextLevel << ", vortex balls " << r.vortexBalls
                 << ", task " << r.task << " after " << r.tasksDone << " done";
    }
  };
  static Record HomeRecord() {
    return {Screen::TextOf("UIFormMainMenu/top/player_coin"), Screen::TextOf("UIFormMainMenu/top/player_star"),
            Screen::TextOf("UIFormMainMenu/btn_play_lv/tb_nowlv"), Screen::TextOf(kBoard + "/progressNum"),
            qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::VortexBall), qb::DailyTaskSystem::GetInstance()->GetRoundProgress()};
  }
  // Home as it stands is kept for the next launch, and the window closed.
  std::vector<Step> CloseAtHome() {
    return {
        Step::Wait("kept", [] { return Screen::SceneName() == "mainScene" && !Screen::TextOf("UIFormMainMenu/top/player_coin").empty(); }, 60)
            .Then([this] { kept_ = HomeRecord(); }),
        Step::CloseWindow("close"),
    };
  }
  // A later launch on the same data folder: no prompt and no play scene, home as it was left.
  std::vector<Step> Relaunch(const std::string& name) {
    return {
        Step::Wait(name, [] { return Screen::SceneName() == "mainScene" && !Screen::WindowOpen("UIFormCloud") && Screen::TextOf("UIFormMainMenu/btn_play_lv/tb_nowlv").starts_with("Level ") && Screen::TextOf("UIFormMainMenu/btn_play_lv/tb_nowlv").find('{') == std::string::npos; }, 900)
            .Then([this] {
              EXPECT_FALSE(sawPrompt_) << "the prompt was accepted on the first launch";
              EXPECT_FALSE(sawGameScene_) << "a later launch opens home";
              EXPECT_TRUE(HomeRecord() == kept_) << "home shows " << HomeRecord() << "; it was left with " << kept_;
            })
            .Shot(),
    };
  }

  // A record from earlier launches, made by the game's own record and task code: the prompt
  // accepted, every level below the top won with two stars, and today's daily tasks drawn, the
  // current one a bubble short of full, so that the next won level fills it.
  void PrepareRecord(int top) {
    qb::FileCacheUtil::ResetForTests();
    fs::remove_all(data_);
    testsupport::WriteReturningRecord(data_.string(), top, [this, top](qb::UserManager& record) {
      std::map<int32_t, int32_t> stars;
      for (int level = 1; level < top; ++level) stars[level] = 2;
      record.SetLevelStars(stars);
      qb::RunDataManager::GetInstance()->Load();
      qb::DailyTaskSystem& tasks = *qb::DailyTaskSystem::GetInstance();
      tasks.Load();
      tasks.CheckDailyTaskRefresh(top, false);
      ASSERT_GT(tasks.GetTodayTasks().size(), static_cast<size_t>(kTask + 1));
      ASSERT_EQ(tasks.GetTodayTasks()[kTask].first, qb::DailyTaskSystem::eClearBubble) << "any won level pops bubbles";
      taskTarget_ = tasks.GetTodayTasks()[kTask].second;
      nextTarget_ = tasks.GetTodayTasks()[kTask + 1].second;
      taskReward_ = tasks.GetTaskReward(kTask);
      ASSERT_EQ(taskReward_.size(), 1u);
      ASSERT_EQ(taskReward_[0].first, qb::ItemType::Golds) << "the counter shows what the task pays";
      tasks.SetRoundProgress(kTask);
      tasks.SetTaskProgress(taskTarget_ - 1);
    });
    engine::Settings::Reset();
  }
  // The day's task the prepared record is at (the third), its target, the next one's, and what
  // it pays.
  static constexpr int kTask = 2;
  int taskTarget_ = 0, nextTarget_ = 0;
  qb::ItemPairs taskReward_;
  static inline const std::string kBoard = "UIFormMainMenu/uIFormDailyTask";
  static std::string Progress(int done, int target) { return std::to_string(done) + "/" + std::to_string(target); }
  // The sprite a marker of the day's tasks on the board shows (marker 1 to 7).
  static std::string Marker(const std::string& board, int marker) {
    engine::GameObject* object = Screen::Find(board + "/marker_" + std::to_string(marker));
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name() : std::string();
  }
  // The markers up to the current task's: done, then current.
  static void ExpectMarkers(const std::string& board, int current) {
    for (int marker = 1; marker < current; ++marker) EXPECT_EQ(Marker(board, marker), "task_day_done") << board << " marker " << marker;
    EXPECT_EQ(Marker(board, current), "task_day_current") << board << " marker " << current;
  }
  static int Coins() { return std::stoi("0" + Screen::TextOf("UIFormMainMenu/top/player_coin")); }

  // Level 24 played from the level-start window the home page opens; back home the road gift
  // of level 25 opens the reward window: the box opens, claim, the coins fly into the counter;
  // the map shows the next gift at 32 and comes back.
  std::vector<Step> Rewards() {
    return Join({
        // The live events' windows open first at this level: each is closed.
        {Step::TapEach("events-closed", kEventWindows, [] { return Screen::Shown("UIFormStandby/btn_play"); }, 1800),
         Step::Wait("rewards-level-start", [] { return Screen::Shown("UIFormStandby/btn_play") && Screen::TextOf("UIFormStandby/level_title") == "Level 24"; }, 900)
             .Then([this] { vortexBalls_ = qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::VortexBall); }),
         Step::Tap("level24-play", "UIFormStandby/btn_play", [] { return Screen::SceneName() == "GameScene" && Screen::TextOf("UIFormGame/game_level") == "24"; }, 600)},
        WinLevel(24),
        // Back home the board fills the task the level finished and flies its reward into the
        // reward window, whose claim counts it into the coins; the next task pops in.
        {Step::Wait("task-board-full", [this] { return Screen::TextOf(kBoard + "/progressNum") == Progress(taskTarget_, taskTarget_); }, 600)
             .Then([this] {
               coins_ = Coins();
               ExpectMarkers(kBoard, kTask + 1);
             })
             .Shot(),
         Step::Wait("task-reward-window", [this] {
           return Screen::TextOf("UIFormItemGet/ItemGet/rewardNum") == std::to_string(taskReward_[0].second) && FadedIn("UIFormItemGet/btn_claim");
         }, 600)
             .Then([this] { EXPECT_EQ(Coins(), coins_) << "the coins are counted once claimed"; })
             .Shot(),
         // The window goes once its coins have flown; the counter may still be counting.
         Step::Tap("task-claimed", "UIFormItemGet/btn_claim", [this] { return Screen::TextOf(kBoard + "/progressNum") == Progress(0, nextTarget_); }, 600)
             .Then([] { ExpectMarkers(kBoard, kTask + 2); }),
         Step::Wait("task-next", [] { return FadedIn(kBoard + "/taskTitle"); }, 120).Shot(),
         Step::Wait("task-reward-counted", [this] { return Coins() == coins_ + taskReward_[0].second; }, 600)},
        {Step::Wait("reward-window-closed", [] { return Screen::Shown("UIFormItemGet/gift_box"); }, 600)
             .Then([this] { coins_ = Coins(); })
             .Shot(),
         Step::Wait("reward-window-open", [] { return Screen::Shown("UIFormItemGet/btn_claim"); }, 600).Shot(),
         Step::Tap("reward-mid-flight", "UIFormItemGet/btn_claim", [this] { return Coins() != coins_; }, 600).Shot(),
         Step::Wait("reward-counted", [this] { return Coins() == coins_ + 80; }, 600).Then([this] {
           EXPECT_EQ(qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::VortexBall), vortexBalls_ + 1);
           EXPECT_FALSE(Screen::WindowOpen("UIFormItemGet"));
         }),
         Step::Wait("road-move", [] { return Screen::Shown("UIFormMainMenu/map/[level_num=32]"); }, 600).Shot(),
         Step::Wait("road-back", [] { return Screen::Shown("UIFormMainMenu/map/[level_num=25]") && Screen::Shown("UIFormMainMenu/btn_play_lv"); }, 900)},
        // The rest of the home page's queue (the events' windows, the level-start window last)
        // closed, the board opened by a tap shows the day's tasks as they stand; closed, home is
        // back.
        {Step::TapEach("queue-closed", AndStandby(kEventWindows),
                       [standby = false]() mutable {
                         standby = standby || Screen::WindowOpen("UIFormStandby");
                         return standby && !Screen::WindowOpen("UIFormStandby") && !AnyOpen(kEventWindows);
                       }, 900),
         Step::Tap("task-window-opens", kBoard + "/dailyTaskBoard", [] { return Screen::Shown("UIFormDailyTask/btnClose"); }, 900),
         Step::Wait("task-window", Settled("UIFormDailyTask/btnClose"), 300)
             .Then([this] {
               EXPECT_EQ(Screen::TextOf("UIFormDailyTask/progressNum"), Progress(0, nextTarget_));
               ExpectMarkers("UIFormDailyTask", kTask + 2);
             })
             .Shot(),
         Step::Tap("task-window-closed", "UIFormDailyTask/btnClose", [] { return !Screen::WindowOpen("UIFormDailyTask") && Screen::Shown(kBoard + "/dailyTaskBoard"); }, 300)},
    });
  }
  // The close buttons of the live events' windows the home page may open before the
  // level-start window, and whether any of those windows is open.
  static inline const std::vector<std::string> kEventWindows{"UIFormFastRaceOpen/btn_close", "UIFormFastRace/btn_close",
                                                             "UIFormDrillOpen/btn_close", "UIFormChallengeOpen/btn_close"};
  static std::vector<std::string> AndStandby(std::vector<std::string> closeButtons) {
    closeButtons.push_back("UIFormStandby/btn_close");
    return closeButtons;
  }
  static bool AnyOpen(const std::vector<std::string>& closeButtons) {
    return std::any_of(closeButtons.begin(), closeButtons.end(),
                       [](const std::string& button) { return Screen::WindowOpen(button.substr(0, button.find('/'))); });
  }
  // The widget shows at full strength, its fade-in over.
  static bool FadedIn(std::string_view widget) {
    engine::GameObject* object = Screen::Find(widget);
    if (!object) return false;
    auto* group = object->GetComponent<engine::CanvasGroup>();
    auto* graphic = object->GetComponent<engine::Graphic>();
    return (!group || group->alpha() >= 1) && (!graphic || graphic->color().a >= 1);
  }
  // Holds once the widget has stood still for a few frames (a window done sliding in).
  static std::function<bool()> Settled(std::string widget) {
    return [widget, stillness = journey::Stillness()]() mutable { return stillness.Next(Screen::Centre(widget)) >= 3; };
  }

  int coins_ = 0, vortexBalls_ = 0, shotsAtStart_ = 0;
  Record kept_;
  bool sawPrompt_ = false, sawGameScene_ = false;

  // The play button's animations on the home page, in order.
  std::vector<std::string> playButton_;

  // The journey's launches, headless or in a window.
  void Journey(const std::string& variant, bool headless) {
    Launch(Join({FirstLaunch(), WinLevel(1), Home(), WinLevel(2), CloseAtHome()}), variant, headless);
    if (HasFailure()) return;
    Launch(Relaunch("relaunch-home"), variant, headless);
    if (HasFailure()) return;
    PrepareRecord(24);
    if (HasFailure()) return;
    Launch(Join({Rewards(), CloseAtHome()}), variant, headless);
    if (HasFailure()) return;
    Launch(Relaunch("rewards-relaunch-home"), variant, headless);
  }

  testsupport::LoopbackServer server_;
  fs::path data_, settings_;
};

TEST_F(JourneyTest, HeadlessTheWholeJourney) { Journey("headless", true); }

// In a real window every step is the mouse's. Without a display the test skips, unless
// QB_REQUIRE_DISPLAY is set (the run under Xvfb), where that is a failure.
using JourneyWindowTest = JourneyTest;

TEST_F(JourneyWindowTest, TheWholeJourneyInAWindow) {
  if (!sdltest::DisplayOrFail()) GTEST_SKIP() << "no display";
  Journey("window", false);
}

}  // namespace
