#include "CeilingReach.h"

#include "board/LevelMeta.h"

namespace qb::levelpack {

std::vector<std::vector<bool>> CeilingReach::Find(int rows, const Used& used) {
  auto onBoard = [rows](const IntCoord& c) {
    return c.row >= 0 && c.row < rows && c.col >= 0 && c.col < LevelMeta::MAX_COL - c.row % 2;
  };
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
      if (onBoard(n) && !reached[n.row][n.col] && used(n)) {
        reached[n.row][n.col] = true;
        stack.push_back(n);
      }
    }
  }
  return reached;
}

}  // namespace qb::levelpack
