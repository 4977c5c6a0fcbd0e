#pragma once
#include <functional>
#include <vector>

#include "board/model/IntCoord.h"

namespace qb::levelpack {

// Which balls hang from the ceiling: those joined to row 0 through other balls. `used` answers
// for cells on the board of `rows` rows (odd rows 10 cells, even rows 11).
class CeilingReach {
 public:
  using Used = std::function<bool(const IntCoord&)>;
  // reached[row][col] for every cell of the board.
  static std::vector<std::vector<bool>> Find(int rows, const Used& used);
};

}  // namespace qb::levelpack
