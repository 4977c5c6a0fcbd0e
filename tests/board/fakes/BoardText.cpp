#include "board/fakes/BoardText.h"

#include <fmt/format.h>

#include "LevelSource.h"

namespace qb::testing {

LevelMeta BoardText::Meta(std::span<const std::string_view> rows, std::span<const std::string_view> fields) {
  std::string text = "pack test\nlevel 1\n";
  for (std::string_view field : fields) text += fmt::format("{}\n", field);
  text += "grid\n";
  for (std::string_view row : rows) text += fmt::format("{}\n", row);
  text += "end\n";
  return levelpack::LevelSource::Parse(text, "board").levels.at(0).meta;
}

std::unique_ptr<LevelModel> BoardText::Board(std::span<const std::string_view> rows, int32_t seed,
                                             std::span<const std::string_view> fields) {
  return std::make_unique<LevelModel>(Meta(rows, fields), seed);
}

std::unique_ptr<LevelModel> BoardText::Filled(int rows, std::string_view code, int32_t seed) {
  std::string text = "pack test\nlevel 1\ngrid\n";
  for (int r = 0; r < rows; ++r) {
    int width = LevelMeta::MAX_COL - r % 2;
    for (int c = 0; c < width; ++c) text += fmt::format("{}{}", c == 0 ? "" : " ", code);
    text += "\n";
  }
  text += "end\n";
  return std::make_unique<LevelModel>(levelpack::LevelSource::Parse(text, "board").levels.at(0).meta, seed);
}

}  // namespace qb::testing
