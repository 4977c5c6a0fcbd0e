#include "app/Game.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace qb {

int Game::Run() {
  engine::Engine engine;
  if (options_.seed) engine::Random::InitState(*options_.seed);
  if (!options_.headless) engine::Log::Warning("No window backend yet: running headless");
  engine.Run(options_.frames);
  return 0;
}

}  // namespace qb
