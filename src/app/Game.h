#pragma once
#include "app/GameOptions.h"

namespace qb {

// One run of the game: sets the engine up from the options, runs the frame loop and ends it.
class Game {
 public:
  explicit Game(GameOptions options) : options_(std::move(options)) {}
  // The process exit code.
  int Run();

 private:
  GameOptions options_;
};

}  // namespace qb
