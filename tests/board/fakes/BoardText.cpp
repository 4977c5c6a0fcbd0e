/*
 * Turns short rows of cell codes into level data by wrapping them as a one-level pack and parsing
 * that, so tests share the level sources' own reader; filled boards go the same way.
 */
#include "board/fakes/BoardText.h"

#include <fmt/format.h>

#include <string>
#include <vector>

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
  std::vector<std::string> lines(rows);
  for (int r = 0; r < rows; ++r) {
    // Odd rows hold one cell fewer than MAX_COL, and the separating space goes before every cell
    // but the first.
    for (int c = 0; c < LevelMeta::MAX_COL - r % 2; ++c) lines[r] += fmt::format("{}{}", c == 0 ? "" : " ", code);
  }
  // The views point into `lines`, which therefore has to live until Board returns.
  std::vector<std::string_view> views(lines.begin(), lines.end());
  return Board(views, seed);
}

}  // namespace qb::testing
