#include "app/Game.h"

#include <memory>

#include "engine/AudioOutput.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "engine_sdl/SdlAudioOutput.h"
#include "engine_sdl/SdlWindowPlatform.h"
#include "engine_sdl/TtfFonts.h"
#include "foundation/FileCacheUtil.h"
#include "scene/SceneComponents.h"

namespace qb {

int Game::Run() {
  if (!options_.settingsFile.empty()) {
    std::string error;
    if (!engine::Settings::LoadFile(options_.settingsFile, error)) {
      engine::Log::Error("{}", error);
      return 2;
    }
  }
  // Flags win over the settings file.
  if (!options_.dataDir.empty()) engine::Settings::Set("dataDir", options_.dataDir);

  engine::Engine::Options engineOptions;
  engineOptions.wallClock = !options_.headless;
  engine::Engine engine(engineOptions);
  // Templates name the game's node kinds.
  RegisterSceneComponents();
  // Every cached file is in memory before the first scene asks for one.
  engine.AddBeforeFirstSceneHook(&FileCacheUtil::LoadCacheFileName);
  if (options_.seed) engine::Random::InitState(*options_.seed);
  // Text is measured with the real font in both modes, so layouts agree.
  engine::TextMeasurer::Install(&engine::TtfFonts::Instance());
  std::unique_ptr<engine::SdlWindowPlatform> window;
  if (!options_.headless) {
    window = std::make_unique<engine::SdlWindowPlatform>();
    if (!window->ok()) {
      engine::Log::Error("No window ({}): use --headless to run without one", window->error());
      return 1;
    }
    engine.SetPlatform(window.get());
    // Sound plays in a window; headless (or without a device) the silent output records it.
    std::string audioError;
    if (auto audio = engine::SdlAudioOutput::Open(audioError))
      engine::AudioOutput::Install(std::move(audio));
    else
      engine::Log::Warning("No sound ({}): playing silently", audioError);
  }
  engine.Run(options_.frames);
  int exitCode = 0;
  if (!options_.screenshot.empty()) {
    bool written = window ? window->SaveScreenshot(options_.screenshot) : engine::OffscreenRenderer::Screenshot(options_.screenshot);
    if (!written) exitCode = 1;
  }
  engine.SetPlatform(nullptr);
  engine::AudioOutput::Install(nullptr);
  engine::TextMeasurer::Install(nullptr);
  return exitCode;
}

}  // namespace qb
