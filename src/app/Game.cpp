#include "app/Game.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/KnownSettings.h"
#include "board/pack/LevelManager.h"
#include "corelib/CorelibComponents.h"
#include "corelib/actions/GameActionManager.h"
#include "corelib/notch/UI_NotchAdapterManager.h"
#include "corelib/registry/GameProtoObjectsManager.h"
#include "corelib/registry/GameVariablesManager.h"
#include "corelib/window/UI_Manager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/SdkBridge.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "engine_sdl/SdlAudioOutput.h"
#include "engine_sdl/SdlWindowPlatform.h"
#include "engine_sdl/TtfFonts.h"
#include "events/cards/CardSystem.h"
#include "events/challenge/ChallengeSystem.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "events/drill/DrillSystem.h"
#include "events/EventsComponents.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/LevelEndWork.h"
#include "events/menu/MainMenuEventModels.h"
#include "events/race/UnicornSystem.h"
#include "events/StandbyEvents.h"
#include "foundation/FileCacheUtil.h"
#include "play/PlayComponents.h"
#include "play/control/GameControl.h"
#include "scene/SceneComponents.h"
#include "screens/ScreensComponents.h"
#include "screens/cover/LoadControl.h"
#include "screens/cover/ShellScenes.h"
#include "screens/shell/ServiceWindows.h"
#include "services/data/GameData.h"
#include "services/sdk/VantSdk.h"

namespace qb {

namespace fs = std::filesystem;

bool Game::PrepareDataDir() {
  // Checked before anything is read or saved, so that a save can never be lost to a folder
  // that turns out to be unusable later in the run.
  fs::path folder = engine::Settings::DataDir();
  std::error_code ec;
  if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec)) {
    engine::Log::Error("Cannot create the data folder {}: {}", folder.string(),
                       ec ? ec.message() : "a file of that name is in the way");
    return false;
  }
  fs::path probe = folder / ".write-check";
  bool written = static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::trunc) << "ok" << std::flush);
  fs::remove(probe, ec);
  if (!written) {
    engine::Log::Error("Cannot write in the data folder {}: choose another with --data-dir", folder.string());
    return false;
  }
  return true;
}

bool Game::Autoplay(engine::Engine& engine) {
  LevelManager& levels = LevelManager::GetInstance();
  std::shared_ptr<LevelMeta> meta = levels.Load(LevelType::eNormal) ? levels.GetLevelMeta(options_.level, LevelType::eNormal) : nullptr;
  if (!meta) {
    engine::Log::Error("No normal level {} to play", options_.level);
    return false;
  }
  // The level's stream is drawn from the engine's source, seeded by --seed (else the clock).
  LevelAutoplay run(std::move(meta), LevelType::eNormal, options_.level);
  for (long frame = 0; !run.Ended() && (options_.frames < 0 || frame < options_.frames) && engine.Run(1); ++frame) {
  }
  autoplayResult_ = run.GetResult();
  std::cout << LevelAutoplay::ToJson(*autoplayResult_) << std::endl;
  return true;
}

void Game::StartSdk(bool inWindow) {
  // The desktop simulates the phone's SDK; without it the game runs on the unbound defaults.
  if (engine::Settings::Get("sdk.enabled", true)) {
    engine::DesktopSdk::Options sdk;
    sdk.interactive = engine::Settings::Get("sdk.interactive", inWindow);
    engine::SdkBridge::Install(std::make_unique<engine::DesktopSdk>(sdk));
  }
}

void Game::AddEventSteps() {
  // The screens' loading scene cannot know the live events above it; the game hands them in.
  LoadControl::AddGameStep(20, {"DailyTaskSystem::Load", [] { DailyTaskSystem::GetInstance()->Load(); }});
  LoadControl::AddGameStep(20, {"ChallengeSystem::Load", [] { ChallengeSystem::GetInstance()->Load(); }});
  LoadControl::AddGameStep(35, {"UnicornSystem::Load", [] { UnicornSystem::GetInstance()->Load(); }});
  LoadControl::AddGameStep(35, {"LeaderboardSystem::Load", [] { LeaderboardSystem::GetInstance()->Load(); }});
  LoadControl::AddGameStep(35, {"DrillSystem::Load", [] { DrillSystem::GetInstance()->Load(); }});
  LoadControl::AddGameStep(35, {"CardSystem::Load", [] { CardSystem::GetInstance()->Load(); }});
  GameControl::AddDirectStartWork("ChallengeSystem::Load", [] { ChallengeSystem::GetInstance()->Load(); });
  // The main menu asks them through its own interface; they are loaded before it opens.
  static MainMenuEventModels menuEvents;
  IMainMenuEvents::Install(&menuEvents);
}

int Game::Run() {
  if (options_.autoplay && options_.level <= 0) {
    // There are no menus yet that would choose the level.
    engine::Log::Error("--autoplay needs --level N");
    return kBadArguments;
  }
  if (!options_.settingsFile.empty()) {
    std::string error;
    if (!engine::Settings::LoadFile(options_.settingsFile, error)) {
      engine::Log::Error("{}", error);
      return kBadArguments;
    }
    engine::Settings::CheckKnown(KnownSettings());
  }
  // Flags win over the settings file.
  if (!options_.dataDir.empty()) engine::Settings::Set("dataDir", options_.dataDir);
  if (!PrepareDataDir()) return kBadDataDir;

  // The platform SDK lives for one run of the engine; it goes after the engine has quit.
  VantSdk::RunScope sdkRun;
  engine::Engine::Options engineOptions;
  engineOptions.wallClock = !options_.headless;
  engine::Engine engine(engineOptions);
  // Templates name the game's node kinds and the window components.
  RegisterSceneComponents();
  RegisterCorelibComponents();
  RegisterPlayComponents();
  RegisterScreensComponents();
  RegisterEventsComponents();
  // Every cached file is in memory before the first scene asks for one, and the window manager
  // has read its registers and built its touch shield.
  engine.AddBeforeFirstSceneHook(&FileCacheUtil::LoadCacheFileName);
  engine.AddBeforeFirstSceneHook(&UI_Manager::OnInitializeLoad);
  // The tween actions are known before the first windows start, so they play their entry.
  GameActionManager::InstallOn(engine);
  // This game moves nothing for a notch: offset 0 and a check that answers no.
  engine.AddBeforeFirstSceneHook([] { UI_NotchAdapterManager::GetInstance()->Init(0, [] { return false; }); });
  engine.AddAfterFirstSceneHook(&GameVariablesManager::RuntimeInitWhenEngineStart);
  engine.AddAfterFirstSceneHook(&GameProtoObjectsManager::InitWhenEngineStart);
  // Without a seed every run draws afresh (a level's shot colours among them), as the game does
  // from the clock; --seed makes a run reproducible.
  engine::Random::InitState(options_.seed ? *options_.seed : static_cast<uint32_t>(std::time(nullptr)));
  // Text is measured with the real font in both modes, so layouts agree.
  engine::TextMeasurer::Install(&engine::TtfFonts::Instance());
  std::unique_ptr<engine::SdlWindowPlatform> window;
  if (!options_.headless) {
    window = std::make_unique<engine::SdlWindowPlatform>();
    if (!window->ok()) {
      engine::Log::Error("No window ({}): use --headless to run without one", window->error());
      return kFailed;
    }
    engine.SetPlatform(window.get());
    // Sound plays in a window; headless (or without a device) the silent output records it.
    std::string audioError;
    if (auto audio = engine::SdlAudioOutput::Open(audioError))
      engine::AudioOutput::Install(std::move(audio));
    else
      engine::Log::Warning("No sound ({}): playing silently", audioError);
  }
  StartSdk(window != nullptr);
  // Purchases, gift codes and the cloud saves open the game's own windows for this run.
  ServiceWindows serviceWindows;
  int exitCode = kSuccess;
  if (options_.autoplay) {
    // A level played on its own: no loading scene, no record.
    if (!Autoplay(engine)) exitCode = kFailed;
  } else {
    // The loading scene brings the services up, the record first, and opens the first scene;
    // a level asked for by number opens the play scene at once, which starts what it needs.
    ShellScenes::Register();
    AddEventSteps();
    // For this run the live events fill the level-start window's boards and take a won level's
    // work from the play scene.
    StandbyEvents standbyEvents;
    LevelEndWork levelEndWork;
    if (options_.level > 0) GameData::currentLevelId = options_.level;
    engine::SceneManager::LoadScene(std::string(options_.level > 0 ? ShellScenes::kGameScene : ShellScenes::kLoading));
    if (options_.driver)
      options_.driver(engine);
    else
      engine.Run(options_.frames);
  }
  if (!options_.screenshot.empty()) {
    bool written = window ? window->SaveScreenshot(options_.screenshot) : engine::OffscreenRenderer::Screenshot(options_.screenshot);
    if (!written) exitCode = kFailed;
  }
  IMainMenuEvents::Install(nullptr);
  engine.SetPlatform(nullptr);
  engine::AudioOutput::Install(nullptr);
  engine::TextMeasurer::Install(nullptr);
  return exitCode;
}

}  // namespace qb
