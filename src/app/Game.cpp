#include "app/Game.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "foundation/FileCacheUtil.h"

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

  engine::Engine engine;
  // Every cached file is in memory before the first scene asks for one.
  engine.AddBeforeFirstSceneHook(&FileCacheUtil::LoadCacheFileName);
  if (options_.seed) engine::Random::InitState(*options_.seed);
  if (!options_.headless) engine::Log::Warning("No window backend yet: running headless");
  engine.Run(options_.frames);
  return 0;
}

}  // namespace qb
