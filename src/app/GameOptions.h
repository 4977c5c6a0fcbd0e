#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace qb {

// What the command line asks of one run of the game.
struct GameOptions {
  bool headless = false;
  long frames = -1;  // stop after this many frames; -1 runs until the player quits
  std::string dataDir;
  std::optional<uint32_t> seed;
  int level = 0;  // 0: the game's own start-up; N: straight into normal level N
  bool autoplay = false;
  std::string screenshot;
  std::string settingsFile;
  // Steps the started game in place of its own frame loop (a benchmark or scripted player
  // watching each frame); the run ends when it returns.
  std::function<void(engine::Engine&)> driver;
};

}  // namespace qb
