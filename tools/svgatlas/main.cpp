// svgatlas: the build's art step, from SVG sources to the atlases the game loads.
//   svgatlas raster SVG PNG [--config atlas.json]
//                  draws one SVG at the atlas's scale into a PNG
//   svgatlas pack --name NAME --out DIR [--config atlas.json] [--paint painted.json] [PNG...]
//                  packs rasterised sprites, and those the ball painter draws from the recipe
//                  painted.json at the atlas's scale, into DIR/NAME.json and its pages
//                  DIR/NAME_<n>.png
// Any failure prints the file at fault and exits with 1, which fails the build.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "AtlasConfig.h"
#include "AtlasWriter.h"
#include "SvgRasteriser.h"
#include "engine/art/AtlasRecipe.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/PngFile.h"

namespace fs = std::filesystem;
using namespace qb::svgatlas;

namespace {
int Fail(const std::string& message) {
  std::cerr << "svgatlas: " << message << "\n";
  return 1;
}

std::optional<fs::path> Optional(const std::string& file) {
  return file.empty() ? std::nullopt : std::optional<fs::path>(file);
}

int Raster(const std::string& svg, const std::string& png, const std::string& configFile) {
  std::string error;
  auto config = AtlasConfig::Load(Optional(configFile), error);
  if (!config) return Fail(error);
  auto bitmap = SvgRasteriser::Rasterise(svg, config->scale(), error);
  if (!bitmap) return Fail(svg + ": cannot be rasterised: " + error);
  std::vector<uint8_t> bytes = engine::PngFile::Encode(*bitmap, error);
  std::error_code ec;
  fs::create_directories(fs::path(png).parent_path(), ec);
  if (bytes.empty() || !engine::AtomicFile::Replace(png, bytes, ".tmp", error)) return Fail(png + ": " + error);
  return 0;
}

// The painted sprites of a recipe file; none without one.
std::optional<std::vector<engine::SpriteAtlas::Picture>> Paint(const std::string& recipeFile, double scale,
                                                               std::string& error) {
  if (recipeFile.empty()) return std::vector<engine::SpriteAtlas::Picture>{};
  std::ifstream in(recipeFile);
  nlohmann::json recipe = nlohmann::json::parse(in, nullptr, false);
  if (!in || recipe.is_discarded()) {
    error = recipeFile + ": not readable JSON";
    return std::nullopt;
  }
  auto pictures = engine::AtlasRecipe::Draw(recipe, scale, error);
  if (!pictures) error = recipeFile + ": " + error;
  return pictures;
}

int Pack(const std::string& name, const std::string& out, const std::string& configFile, const std::string& recipeFile,
         const std::vector<std::string>& pngs) {
  std::string error;
  auto config = AtlasConfig::Load(Optional(configFile), error);
  if (!config) return Fail(error);
  auto painted = Paint(recipeFile, config->scale(), error);
  if (!painted) return Fail(error);
  std::vector<fs::path> pictures(pngs.begin(), pngs.end());
  if (!AtlasWriter::Write(name, *config, pictures, std::move(*painted), out, error))
    return Fail("atlas \"" + name + "\": " + error);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Rasterises SVG sprites and packs them into the game's atlases"};
  app.require_subcommand(1);
  std::string svg, png, config, name, out, recipe;
  std::vector<std::string> pngs;

  auto* raster = app.add_subcommand("raster", "draw one SVG into a PNG at the atlas's scale");
  raster->add_option("svg", svg, "the SVG source")->required();
  raster->add_option("png", png, "the PNG to write")->required();
  raster->add_option("--config", config, "the atlas's atlas.json (for its scale)");

  auto* pack = app.add_subcommand("pack", "pack rasterised sprites into a frame table and its pages");
  pack->add_option("--name", name, "the atlas's name")->required();
  pack->add_option("--out", out, "the folder of the frame table and pages")->required();
  pack->add_option("--config", config, "the atlas's atlas.json (pivots, borders, scale)");
  pack->add_option("--paint", recipe, "the atlas's painted.json (sprites the ball painter draws)");
  pack->add_option("pngs", pngs, "the rasterised sprites");

  CLI11_PARSE(app, argc, argv);
  if (*raster) return Raster(svg, png, config);
  return Pack(name, out, config, recipe, pngs);
}
