#pragma once
#include <optional>

#include "app/GameOptions.h"
#include "play/control/LevelAutoplay.h"

namespace engine {
class Engine;
}

namespace qb {

// One run of the game: sets the engine up from the options, runs the frame loop and ends it.
class Game {
 public:
  // Exit codes of Run (and of the program).
  static constexpr int kSuccess = 0;
  static constexpr int kFailed = 1;        // no display, an unreadable level, a screenshot not written
  static constexpr int kBadArguments = 2;  // a bad flag, value or settings document
  static constexpr int kBadDataDir = 3;    // the data folder cannot be created or written

  explicit Game(GameOptions options) : options_(std::move(options)) {}
  // The process exit code.
  int Run();
  // The outcome of an autoplay run (--autoplay --level N), also printed as one JSON line.
  const std::optional<LevelAutoplay::Result>& AutoplayResult() const { return autoplayResult_; }

 private:
  // Creates the data folder when it is missing; false (logged) when it cannot be created or
  // written.
  static bool PrepareDataDir();
  // Plays the level in the running engine; false when the level cannot be read.
  bool Autoplay(engine::Engine& engine);
  // Installs the simulated platform SDK (interactive stand-ins in a window); the loading scene
  // binds it.
  void StartSdk(bool inWindow);
  // Adds the live events' models to the loading scene's start-up steps 20 and 35.
  static void AddEventSteps();

  GameOptions options_;
  std::optional<LevelAutoplay::Result> autoplayResult_;
};

}  // namespace qb
