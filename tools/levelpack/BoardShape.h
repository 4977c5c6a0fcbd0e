#pragma once
#include "board/model/IntCoord.h"
#include "board/model/LevelMeta.h"

namespace qb::levelpack {

// The staggered grid the tool builds and checks: even rows hold 11 cells, odd rows 10.
class BoardShape {
 public:
  static constexpr int Width(int row) { return row % 2 == 0 ? LevelMeta::MAX_COL : LevelMeta::MAX_COL - 1; }
  // Whether `c` lies on a board of `rows` rows.
  static bool OnBoard(const IntCoord& c, int rows) {
    return c.row >= 0 && c.row < rows && c.col >= 0 && c.col < Width(c.row);
  }
};

}  // namespace qb::levelpack
