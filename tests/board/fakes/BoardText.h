#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <span>
#include <string_view>

#include "board/model/LevelMeta.h"
#include "board/model/LevelModel.h"

namespace qb::testing {

// Boards written as rows of cell codes in the level sources' grid form (one line per row from
// row 0, odd rows may start with a space): "6 6 . 3+eIce" (see tools/levelpack/CellCode.h).
// Extra level fields ("shots 20", "colors 1 2 3") may come before the rows, each starting with
// a field name instead of a cell code.
class BoardText {
 public:
  // Throws std::runtime_error naming the row for a code it cannot read.
  static LevelMeta Meta(std::span<const std::string_view> rows, std::span<const std::string_view> fields = {});
  static LevelMeta Meta(std::initializer_list<std::string_view> rows, std::initializer_list<std::string_view> fields = {}) {
    return Meta(std::span(rows.begin(), rows.size()), std::span(fields.begin(), fields.size()));
  }
  // The board with a fixed random seed, so draws repeat.
  static std::unique_ptr<LevelModel> Board(std::span<const std::string_view> rows, int32_t seed = 1,
                                           std::span<const std::string_view> fields = {});
  static std::unique_ptr<LevelModel> Board(std::initializer_list<std::string_view> rows, int32_t seed = 1,
                                           std::initializer_list<std::string_view> fields = {}) {
    return Board(std::span(rows.begin(), rows.size()), seed, std::span(fields.begin(), fields.size()));
  }
  // A board of `rows` full rows of one cell code.
  static std::unique_ptr<LevelModel> Filled(int rows, std::string_view code, int32_t seed = 1);
};

}  // namespace qb::testing
