// The game as a returning player meets it, run headless by its real start-up (qb::Game): the
// frames and CPU time from launch to a home page that takes touches, then the frames of the
// busiest screens, each stepped and drawn by the software renderer at 720 x 1280, and each
// launch's peak memory (VmHWM, counted afresh from the memory still in use before the launch, so
// that the largest row is the run's peak) as a counter. Targets, reported in the labels and
// never asserted: home within 240 frames, each busy frame under 8 ms, peak RSS under 300 MB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Game.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "events/drill/DrillSystem.h"
#include "events/drill/UIFormDrill.h"
#include "events/race/UIFormFastRace.h"
#include "events/race/UnicornSystem.h"
#include "foundation/FileCacheUtil.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "play/piece/Bubble.h"
#include "screens/cover/ShellScenes.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/map/ScrollerController.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/levelstart/UIFormStandby.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"

namespace {

constexpr int kTopLevel = 60;
constexpr long kLaunchLimit = 1200;
constexpr const char* kFrameTarget = "target: under 8 ms a frame, peak RSS under 300 MB";

// The process's peak resident memory so far, in MB (0 where /proc cannot tell).
double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

// Starts the peak over again from the memory in use now, so that each launch reports its own.
void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A data folder holding a returning player's record (prompt answered, play scene seen, top
// level 60), written by the record's own code.
struct ReturningPlayer {
  ReturningPlayer() {
    folder = std::filesystem::temp_directory_path() / ("qb_bench_journey_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::Settings::Set("dataDir", folder.string());
    qb::FileCacheUtil::ResetForTests();
    {
      engine::Engine engine;
      qb::FileCacheUtil::LoadCacheFileName();
      qb::UserManager* record = qb::UserManager::GetInstance();
      record->Load();
      record->SetTopLevelId(kTopLevel);
      std::map<int32_t, int32_t> stars;
      for (int level = 1; level < kTopLevel; ++level) stars[level] = 1 + level % 3;
      record->SetLevelStars(std::move(stars));
      record->SetFirstPopForm(qb::FormType::fUserTips, true);
      record->IsNewPlayer(true);  // saves the record
      while (!qb::FileCacheUtil::IsAllSaved()) engine.Step();
      qb::UserManager::ResetForTests();
    }
    qb::FileCacheUtil::ResetForTests();
  }
  ~ReturningPlayer() {
    qb::FileCacheUtil::ResetForTests();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

qb::UIFormMainMenu* HomePage() {
  engine::GameObject* pager = engine::GameObject::Find("pager");
  auto* scroller = pager ? pager->GetComponent<qb::MainScrollerController>() : nullptr;
  return scroller ? dynamic_cast<qb::UIFormMainMenu*>(scroller->Page(qb::MainScrollerController::kHomePage)) : nullptr;
}

// The home page is up and takes touches: no scene switch under way, no touch shield.
bool HomeInteractive(engine::Engine& engine) {
  engine::Scene* scene = engine.activeScene();
  if (!scene || scene->name() != qb::ShellScenes::kMainScene) return false;
  if (auto* scenes = qb::CustomSceneManager::Existing(); scenes && scenes->IsSwitching()) return false;
  auto* windows = qb::UI_Manager::GetInstance();
  return windows && !windows->IsShieldTouches() && HomePage();
}

// Steps until the condition holds, at most limit frames; whether it came to hold.
bool StepUntil(engine::Engine& engine, long limit, const std::function<bool()>& done) {
  for (long frame = 0; frame < limit && !done(); ++frame) engine.Step();
  return done();
}

// Launches the game on a returning player's folder and hands the running engine to `play`
// once the home page takes touches; the benchmark is skipped when it never does.
void LaunchToHome(benchmark::State& state, const std::function<void(engine::Engine&, long frames)>& play) {
  ResetPeakRss();
  ReturningPlayer player;
  qb::GameOptions options;
  options.headless = true;
  options.seed = 7;
  options.dataDir = player.folder.string();
  bool reached = false;
  options.driver = [&](engine::Engine& engine) {
    long frames = 0;
    while (frames < kLaunchLimit && !HomeInteractive(engine)) {
      engine.Step();
      ++frames;
    }
    reached = HomeInteractive(engine);
    if (reached) play(engine, frames);
  };
  qb::Game(options).Run();
  if (!reached) state.SkipWithError("the home page never took touches");
}

// The benchmark's frames of the running game, each stepped and drawn; beforeFrame moves the
// screen on where the game would not by itself.
void MeasureFrames(benchmark::State& state, engine::Engine& engine, const std::function<void()>& beforeFrame = {}) {
  engine::OffscreenRenderer target(720, 1280);
  target.Render();  // the textures, made once
  for (auto _ : state) {
    if (beforeFrame) beforeFrame();
    engine.Step();
    target.Render();
  }
  state.counters["peakRssMB"] = PeakRssMb();
  state.SetLabel(kFrameTarget);
}

// A click on a button as the event system hands it on.
void Click(engine::Button* button) {
  engine::PointerEventData data;
  if (auto* press = button ? button->GetComponent<qb::UI_EventExtend>() : nullptr) press->OnPointerClick(data);
}

// The play scene of the top level, its start played through, from the home page.
qb::GameControl* PlayTopLevel(engine::Engine& engine) {
  qb::GameData::currentLevelId = kTopLevel;
  qb::CustomSceneManager::GetInstance()->LoadScene(std::string(qb::ShellScenes::kGameScene), false);
  bool started = StepUntil(engine, 900, [] {
    qb::GameControl* control = qb::GameControl::instance();
    return control && control->layer && control->layer->TouchEnabled();
  });
  return started ? qb::GameControl::instance() : nullptr;
}

void BM_LaunchToInteractiveHome(benchmark::State& state) {
  long frames = 0;
  for (auto _ : state) {
    bool paused = false;
    LaunchToHome(state, [&](engine::Engine&, long launchFrames) {
      state.PauseTiming();  // the run's end is not the launch's
      paused = true;
      frames = launchFrames;
    });
    if (paused) state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["peakRssMB"] = PeakRssMb();
  state.SetLabel("target: interactive within 240 frames");
}
BENCHMARK(BM_LaunchToInteractiveHome)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HomePageFrameDuringAMapFling(benchmark::State& state) {
  LaunchToHome(state, [&](engine::Engine& engine, long) {
    // The home page opens the top level's start window; the player closes it to look around.
    if (auto* start = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormStandby>()) Click(start->btn_close.Get());
    if (!StepUntil(engine, 120, [] { return !qb::UI_Manager::GetInstance()->IsWindowExist("UIFormStandby"); }))
      return state.SkipWithError("the level-start window stayed open");
    engine::RecyclingScroller* map = HomePage()->scrollerController->scroller();
    const float step = map->ScrollSize() / 600;
    float position = map->ScrollPosition();
    MeasureFrames(state, engine, [&] {
      position += step;
      if (position > map->ScrollSize()) position = 0;
      map->SetScrollPosition(position);
    });
    state.counters["cells"] = static_cast<double>(map->CreatedCellCount());
  });
}
BENCHMARK(BM_HomePageFrameDuringAMapFling)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_PlaySceneFrameDuringA200BallDrop(benchmark::State& state) {
  LaunchToHome(state, [&](engine::Engine& engine, long) {
    qb::GameControl* control = PlayTopLevel(engine);
    if (!control) return state.SkipWithError("the level never started");
    qb::GameLayer& layer = *control->layer;
    // The board's balls from the bottom row up, new ones where the level leaves cells empty,
    // all falling at once, a row after the other, as a big cut drops them.
    int dropped = 0;
    for (int row = 19; row >= 0 && dropped < 200; --row)
      for (int col = 0; col < (row % 2 ? 10 : 11) && dropped < 200; ++col, ++dropped) {
        qb::Bubble* ball = layer.EraseBubble(qb::IntCoord(row, col));
        if (!ball) {
          ball = qb::Bubble::Create(qb::BallType::eRed);
          layer.AddBubble(ball, qb::IntCoord(row, col));
          ball->SetTag(-1);
        }
        layer.PlayDroppingAction(ball, false, 0.02f * static_cast<float>(19 - row));
      }
    MeasureFrames(state, engine);
    state.counters["balls"] = dropped;
  });
}
BENCHMARK(BM_PlaySceneFrameDuringA200BallDrop)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_DrillWindowFrameDrilling30Rows(benchmark::State& state) {
  LaunchToHome(state, [&](engine::Engine& engine, long) {
    qb::DrillSystem& drill = *qb::DrillSystem::GetInstance();
    // A season whose first chest lies 30 rows down, and a full tank to reach it.
    drill.ApplySeasonReply(
        R"({"status":1,"msg":"","data":[{"id":3,"start_level":10,"init_floor_num":30,"floor_num_change_interval":2,)"
        R"("floor_num_change":5,"final_floor_num":30,"ttl":86400,"rewards":[[{"goods_type":0,"goods_num":200}],)"
        R"([{"goods_type":1,"goods_num":2}],[{"goods_type":3,"goods_num":3}],[{"goods_type":4,"goods_num":4}],)"
        R"([{"goods_type":6,"goods_num":1}]]}]})",
        false);
    drill.SetTeach(true);
    drill.SetFuelCount(qb::DrillSystem::MaxFuelCount);
    auto* window = qb::UI_ManagerEx::PopUpForm<qb::UIFormDrill>(qb::UI_Manager::GetInstance());
    if (!window) return state.SkipWithError("no drill window");
    engine.Run(30);
    Click(window->btn_start.Get());
    engine::Handle<qb::UIFormDrill> drilling(window);
    MeasureFrames(state, engine);
    state.counters["rows"] = drilling ? drilling->_curRow : 0;
  });
}
BENCHMARK(BM_DrillWindowFrameDrilling30Rows)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_WonWindowFrameWithARewardFlying16Coins(benchmark::State& state) {
  LaunchToHome(state, [&](engine::Engine& engine, long) {
    qb::GameControl* control = PlayTopLevel(engine);
    if (!control) return state.SkipWithError("the level never started");
    control->ShowWinUI(static_cast<int32_t>(control->levelMeta->starThreshold[2]), 3);
    engine.Run(60);
    // Two coin pairs: a flight of eight coins each.
    using Items = qb::IUIFormItemGet::Items;
    qb::UIFormItemGet* reward = qb::UIFormItemGet::ShowReward(Items{{qb::ItemType::Golds, 80}, {qb::ItemType::Golds, 40}},
                                                              qb::IUIFormItemGet::CoinsSource::eLevelGift, false, false, -1);
    if (!reward) return state.SkipWithError("no reward window");
    StepUntil(engine, 300, [reward] { return reward->isTouchEnable; });
    Click(reward->btn_claim.Get());
    engine.Run(10);  // the press plays before the claim
    engine::Handle<qb::UIFormItemGet> flying(reward);
    int coins = 0;
    MeasureFrames(state, engine, [&] {
      if (!flying) return;
      int now = 0;
      for (engine::Transform* child : flying->root->transform()->children()) now += child->gameObject()->name() == "coin";
      coins = std::max(coins, now);
    });
    state.counters["coins"] = coins;
  });
}
BENCHMARK(BM_WonWindowFrameWithARewardFlying16Coins)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_RaceWindowFrameWithFivePlanes(benchmark::State& state) {
  LaunchToHome(state, [&](engine::Engine& engine, long) {
    qb::UnicornSystem& race = *qb::UnicornSystem::GetInstance();
    race.SetNames({"Ann", "Bob", "Cy", "Dee", "Eve"});
    race.ApplySeasonReply(
        R"({"status":1,"msg":"ok","data":[{"id":7,"start_level":10,"popup_interval":5,"complete_level":10,)"
        R"("start_time":0,"end_time":0,"rewards":[[{"goods_type":0,"goods_id":0,"goods_num":500}],)"
        R"([{"goods_type":0,"goods_num":300}],[{"goods_type":0,"goods_num":100}]],"saeDate":"2024-03-01-2024-03-31","ttl":90061}]})",
        false);
    race.Join();
    race.SetUniOpenTime(2);
    // Every racer has moved on since the last opening, some past others: five planes fly.
    const std::vector<std::pair<int, int>> scoreAndPlace{{2, 1}, {3, 2}, {4, 3}, {6, 4}, {5, 5}};
    auto& members = race.GetData()._memberVec;
    for (size_t i = 0; i < members.size() && i < scoreAndPlace.size(); ++i) {
      members[i].score = scoreAndPlace[i].first;
      members[i].ranking = scoreAndPlace[i].second;
      members[i].lastTime = qb::UnicornSystem::Current();
    }
    auto* window = qb::UI_ManagerEx::PopUpForm<qb::UIFormFastRace>(qb::UI_Manager::GetInstance());
    if (!window) return state.SkipWithError("no race window");
    engine::Handle<qb::UIFormFastRace> shown(window);
    MeasureFrames(state, engine);
    state.counters["planes"] = shown ? static_cast<double>(shown->Rows().size()) : 0;
  });
}
BENCHMARK(BM_RaceWindowFrameWithFivePlanes)->Unit(benchmark::kMillisecond)->Iterations(240);

}  // namespace
