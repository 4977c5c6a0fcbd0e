/*
 * Flood fill from the used cells of row 0, with a stack of cells whose neighbours are still to be
 * looked at.
 */
#include "CeilingReach.h"

#include "BoardShape.h"

namespace qb::levelpack {

std::vector<std::vector<bool>> CeilingReach::Find(int rows, const Used& used) {
  std::vector<std::vector<bool>> reached(rows, std::vector<bool>(LevelMeta::MAX_COL, false));
  std::vector<IntCoord> stack;
  for (int c = 0; c < LevelMeta::MAX_COL && rows > 0; ++c) {
    if (used({0, c})) {
      reached[0][c] = true;
      stack.emplace_back(0, c);
    }
  }
  while (!stack.empty()) {
    IntCoord at = stack.back();
    stack.pop_back();
    for (const IntCoord& n : at.Circles(1)) {
      // The board check must come first, as it guards the indexing and the call to used.
      if (BoardShape::OnBoard(n, rows) && !reached[n.row][n.col] && used(n)) {
        // Marked when pushed, so no cell is stacked twice.
        reached[n.row][n.col] = true;
        stack.push_back(n);
      }
    }
  }
  return reached;
}

}  // namespace qb::levelpack
