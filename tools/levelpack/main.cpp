// levelpack: writes the game's level packs from their sources and dumps any pack as JSON.
//   levelpack build --out DIR SOURCE...   each SOURCE (a .lvl file) becomes DIR/<pack>.bytes
//   levelpack dump PACK                   the pack read by the game's reader, as JSON
//   levelpack autoplay SOURCE [--from N] [--to M] [--every K] [--seed S]
//                                         the auto attack plays levels N to M of the source's
//                                         pack (every K-th), one JSON line each, and names the
//                                         levels it does not win (exit code 1 when there are any)
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "PackBuilder.h"
#include "PackDump.h"
#include "PackWriter.h"
#include "board/pack/LevelLoad.h"
#include "board/pack/LevelManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/io/AtomicFile.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/SdkBridge.h"
#include "foundation/pelkit/FileUtil.h"
#include "play/control/LevelAutoplay.h"
#include "services/sdk/VantSdk.h"

namespace fs = std::filesystem;
using namespace qb::levelpack;

namespace {
int Build(const std::string& outDir, const std::vector<std::string>& sources) {
  fs::create_directories(outDir);
  for (const std::string& file : sources) {
    PackSource source = LevelSource::ReadFile(file);
    std::vector<qb::LevelMeta> levels = PackBuilder::Levels(source);
    // Replaced crash-safely, so a failed build never leaves half a pack.
    fs::path pack = fs::path(outDir) / (source.name + ".bytes");
    std::string error;
    if (!engine::AtomicFile::Replace(pack, PackWriter::Write(levels), ".tmp", error)) {
      throw std::runtime_error("cannot write " + pack.string() + ": " + error);
    }
  }
  return 0;
}

int Dump(const std::string& file) {
  std::optional<std::vector<uint8_t>> bytes = qb::PelKit::FileUtil::ReadAllBytes(file);
  if (!bytes) throw std::runtime_error("cannot read " + file);
  qb::LevelLoad pack;
  if (!pack.LoadBytes(std::move(*bytes), file)) return 1;
  std::cout << PackDump::ToJson(pack).dump(1) << "\n";
  return 0;
}

struct AutoplayRange {
  int from = 1;
  int to = qb::LevelManager::MAX_LEVEL_COUNT;
  int every = 1;
  uint32_t seed = 1;
};

// A level that has not ended after this much game time (30 minutes) counts as not won.
constexpr uint64_t kAutoplayFrameLimit = 60ull * 60 * 30;

// The levels as the game reads them: the source built, written and read back by the reader.
int Autoplay(const std::string& file, const AutoplayRange& range) {
  PackSource source = LevelSource::ReadFile(file);
  qb::LevelLoad pack;
  if (!pack.LoadBytes(PackWriter::Write(PackBuilder::Levels(source)), source.name)) return 1;
  qb::LevelType type = source.name.starts_with("chanllenge") ? qb::LevelType::eChallenge : qb::LevelType::eNormal;
  std::string lost;
  int played = 0, won = 0;
  for (int id = range.from; id <= std::min(range.to, pack.GetLevelCount()); id += range.every) {
    std::shared_ptr<qb::LevelMeta> meta = pack.GetLevelMeta(id);
    if (!meta) return 1;
    qb::LevelAutoplay::Result result;
    {
      // The play scene binds the platform SDK as the game's headless runs do: the desktop's,
      // never waiting for a player; it goes after the engine.
      qb::VantSdk::RunScope sdkRun;
      engine::Engine engine;
      engine::SdkBridge::Install(std::make_unique<engine::DesktopSdk>());
      engine::Random::InitState(range.seed);
      result = qb::LevelAutoplay::Play(meta, type, id, kAutoplayFrameLimit);
    }
    std::cout << qb::LevelAutoplay::ToJson(result) << std::endl;
    ++played;
    if (result.won) {
      ++won;
    } else {
      lost += (lost.empty() ? "" : " ") + std::to_string(id);
    }
  }
  std::cout << "autoplay " << source.name << ": " << won << " of " << played << " won"
            << (lost.empty() ? "" : "; not won: " + lost) << std::endl;
  return lost.empty() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes and dumps level packs"};
  app.require_subcommand(1);
  std::string outDir;
  std::vector<std::string> sources;
  CLI::App* build = app.add_subcommand("build", "write packs from level sources");
  build->add_option("--out", outDir, "folder for the packs")->required();
  build->add_option("sources", sources, "level source files")->required();
  std::string packFile;
  CLI::App* dump = app.add_subcommand("dump", "print a pack as JSON");
  dump->add_option("pack", packFile, "pack file")->required();
  std::string autoplaySource;
  AutoplayRange range;
  CLI::App* autoplay = app.add_subcommand("autoplay", "let the auto attack play levels of a source's pack");
  autoplay->add_option("source", autoplaySource, "level source file")->required()->check(CLI::ExistingFile);
  autoplay->add_option("--from", range.from, "first level id")->check(CLI::PositiveNumber);
  autoplay->add_option("--to", range.to, "last level id")->check(CLI::PositiveNumber);
  autoplay->add_option("--every", range.every, "play every n-th level")->check(CLI::PositiveNumber);
  autoplay->add_option("--seed", range.seed, "seed of the random sources");
  CLI11_PARSE(app, argc, argv);
  try {
    if (*build) return Build(outDir, sources);
    if (*autoplay) return Autoplay(autoplaySource, range);
    return Dump(packFile);
  } catch (const std::exception& e) {
    std::cerr << "levelpack: " << e.what() << "\n";
    return 1;
  }
}
