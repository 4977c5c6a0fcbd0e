// levelpack: writes the game's level packs from their sources and dumps any pack as JSON.
//   levelpack build --out DIR SOURCE...   each SOURCE (a .lvl file) becomes DIR/<pack>.bytes
//   levelpack dump PACK                   the pack read by the game's reader, as JSON
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "PackBuilder.h"
#include "PackDump.h"
#include "PackWriter.h"

namespace fs = std::filesystem;
using namespace qb::levelpack;

namespace {
// Written beside the target and renamed over it, so a failed build never leaves half a pack.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, path);
}

int Build(const std::string& outDir, const std::vector<std::string>& sources) {
  fs::create_directories(outDir);
  for (const std::string& file : sources) {
    PackSource source = LevelSource::ReadFile(file);
    std::vector<qb::LevelMeta> levels = PackBuilder::Levels(source);
    WriteFile(fs::path(outDir) / (source.name + ".bytes"), PackWriter::Write(levels));
  }
  return 0;
}

int Dump(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  qb::LevelLoad pack;
  if (!pack.LoadBytes(std::move(bytes), file)) return 1;
  std::cout << PackDump::ToJson(pack).dump(1) << "\n";
  return 0;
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
  CLI11_PARSE(app, argc, argv);
  try {
    if (*build) return Build(outDir, sources);
    return Dump(packFile);
  } catch (const std::exception& e) {
    std::cerr << "levelpack: " << e.what() << "\n";
    return 1;
  }
}
