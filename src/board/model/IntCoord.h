#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/model/BallAlignement.h"

namespace qb {

// One cell of the staggered hexagonal board: row 0 is the ceiling, rows grow downwards; odd rows
// sit half a cell to the right, so every neighbour step depends on the row's parity. Nothing here
// knows the board's size: steps and rings may leave the board.
class IntCoord {
 public:
  using Filter = std::function<bool(const IntCoord&)>;
  using Predicate = std::function<bool(const IntCoord&)>;
  // Ring (or spoke) offsets indexed by parity (0 even, 1 odd), then by radius - 1 (radius 1 to 3).
  using RingTable = std::array<std::array<std::vector<IntCoord>, 3>, 2>;

  static const IntCoord NPOS;
  // Each ring starts at the cell straight to the left and runs clockwise on screen.
  static const RingTable CIRCLES;
  // The six spokes per radius: left, up-left, up-right, right, down-right, down-left.
  static const RingTable FLAKES;

  constexpr IntCoord() = default;
  constexpr IntCoord(int32_t r, int32_t c) : row(r), col(c) {}

  IntCoord operator+(const IntCoord& o) const { return {row + o.row, col + o.col}; }
  bool operator==(const IntCoord& o) const = default;
  bool operator<(const IntCoord& o) const { return CompareTo(o) < 0; }
  bool operator>(const IntCoord& o) const { return CompareTo(o) > 0; }
  // Row-major order: top row first, left to right.
  int CompareTo(const IntCoord& o) const;

  bool IsValid() const { return row >= 0 && col >= 0; }

  IntCoord Left() const;
  IntCoord Left_top() const;
  IntCoord Right_top() const;
  IntCoord Right() const;
  IntCoord Right_bottom() const;
  IntCoord Left_bottom() const;

  // Rays of `radius` cells, nearest first, this cell excluded.
  std::vector<IntCoord> Left(int radius) const;
  std::vector<IntCoord> Left_top(int radius) const;
  std::vector<IntCoord> Right_top(int radius) const;
  std::vector<IntCoord> Right(int radius) const;
  std::vector<IntCoord> Right_bottom(int radius) const;
  std::vector<IntCoord> Left_bottom(int radius) const;

  // The neighbour in a side direction; kCenter gives this cell, anything else NPOS.
  IntCoord Branch(BallAlignement alignment) const;
  std::vector<IntCoord> branchs(BallAlignement alignment, int radius) const;
  // The run of cells in a side direction while `predicate` holds; the failing cell is excluded.
  // kCenter or a combination of flags gives an empty run (it could never end).
  std::vector<IntCoord> Branchs(BallAlignement alignment, const Predicate& predicate) const;
  // The neighbour in the opposite direction: the cell whose `alignment` branch is this cell.
  IntCoord Core(BallAlignement alignment) const;
  std::vector<IntCoord> Cores(BallAlignement alignment, int radius) const;

  bool Adjacent(const IntCoord& o) const;
  // Exact between neighbours, a coarse direction for cells further apart.
  BallAlignement Alignement(const IntCoord& other) const;
  float Hexagonal_distance(const IntCoord& o) const;
  // Sorts cells in place by hexagonal distance from `centre`, ties in row-major order.
  static void SortByDistance(std::vector<IntCoord>& cells, const IntCoord& centre);

  // Ring or spokes at `radius` (1 to 3) around this cell, in table order, without the cells the
  // filter rejects. Another radius has no table: it is logged and gives an empty list.
  std::vector<IntCoord> Circles(int radius, const Filter& filter = nullptr) const;
  std::vector<IntCoord> Flakes(int radius, const Filter& filter = nullptr) const;

  // |row| mod 2: row -1 counts as odd.
  int Parity() const { return (row < 0 ? -row : row) % 2; }

  int32_t row = 0;
  int32_t col = 0;
};

}  // namespace qb

template <>
struct std::hash<qb::IntCoord> {
  size_t operator()(const qb::IntCoord& c) const noexcept {
    return std::hash<int64_t>()((static_cast<int64_t>(c.row) << 32) ^ static_cast<uint32_t>(c.col));
  }
};
