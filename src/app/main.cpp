// The command line of the game; everything else lives in qb::Game.
#include <CLI/CLI.hpp>

#include <string>

#include "app/Game.h"

namespace {
// CLI11's own range checks print their whole floating range for a word; say it plainly.
CLI::Validator WholeNumber(long min, long max) {
  // An empty result accepts the text; the bounds are captured by value because the validator
  // outlives this call.
  return CLI::Validator(
      [min, max](std::string& text) -> std::string {
        try {
          size_t used = 0;
          // Parsing stops at the first non-digit, so "12x" gives 12 with used = 2 against a size
          // of 3 and is refused; a word or an overflowing number throws and ends in the same
          // message.
          long value = std::stol(text, &used);
          if (used == text.size() && value >= min && value <= max) return {};
        } catch (const std::exception&) {
        }
        return "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got \"" +
               text + "\"";
      },
      "N");
}
}  // namespace

int main(int argc, char** argv) {
  // The parser writes into these fields by reference, and an absent flag leaves its default, such
  // as -1 frames.
  qb::GameOptions options;
  CLI::App app{"Quorbel, a bubble-shooter puzzle game"};
  app.add_flag("--headless", options.headless, "Run without a window");
  app.add_option("--frames", options.frames, "Stop after N frames")->check(WholeNumber(0, 1L << 40));
  app.add_option("--data-dir", options.dataDir, "The persistent data folder");
  app.add_option("--seed", options.seed, "Seed of the random sources")->check(WholeNumber(0, 4294967295L));
  // Starting at 1 keeps 0 free to mean that no level was given.
  app.add_option("--level", options.level, "The normal level to play")->check(WholeNumber(1, 2500));
  app.add_flag("--autoplay", options.autoplay, "Let the developer auto attack play level N to its end");
  app.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame");
  app.add_option("--settings", options.settingsFile, "A settings document (JSON)")->check(CLI::ExistingFile);
  // Returns from main on a parse error or --help, before a Game is built.
  CLI11_PARSE(app, argc, argv);
  return qb::Game(std::move(options)).Run();
}
