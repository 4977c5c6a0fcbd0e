#pragma once
#include <optional>

#include "app/GameOptions.h"
#include "play/standin/HeadlessAutoplay.h"

namespace engine {
class Engine;
}

namespace qb {

// One run of the game: sets the engine up from the options, runs the frame loop and ends it.
class Game {
 public:
  explicit Game(GameOptions options) : options_(std::move(options)) {}
  // The process exit code.
  int Run();
  // The outcome of an autoplay run (--autoplay --level N), also printed as one JSON line.
  const std::optional<HeadlessAutoplay::Result>& AutoplayResult() const { return autoplayResult_; }

 private:
  // Plays the level in the running engine; false when the level cannot be read.
  bool Autoplay(engine::Engine& engine);
  // Installs the simulated platform SDK (interactive stand-ins in a window) and binds it.
  void StartSdk(bool inWindow);
  // Reads the file cache, the player record and the data tables.
  static void LoadRecord();
  // Starts the services that answer the SDK: ads, purchases, connectivity and the cloud saves.
  static void StartServices();

  GameOptions options_;
  std::optional<HeadlessAutoplay::Result> autoplayResult_;
};

}  // namespace qb
