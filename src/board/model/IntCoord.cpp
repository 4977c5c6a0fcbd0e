/*
 * Does the geometry of the staggered hexagonal grid: single steps, rays, rings, directions and
 * distances. Single steps choose their column offset by the parity of the row, and Branch maps a
 * direction to one of them. Rays and runs repeat Branch from cell to cell, while rings add
 * ready-made offsets from tables picked by the centre's parity. Results may lie outside the board,
 * so callers check or filter them.
 */
#include "board/model/IntCoord.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace qb {

namespace {
// True for exactly one of the six directions. The centre and combined flags fall to the default,
// which is how Branchs and Core reject them.
bool IsSide(BallAlignement a) {
  switch (a) {
    case BallAlignement::kLeft:
    case BallAlignement::kLeftTop:
    case BallAlignement::kRightTop:
    case BallAlignement::kRight:
    case BallAlignement::kRightBottom:
    case BallAlignement::kLeftBottom:
      return true;
    default:
      return false;
  }
}

// Swaps a side with the one across the cell; any other value comes back unchanged, so Core tests
// IsSide before it calls this.
BallAlignement Opposite(BallAlignement a) {
  switch (a) {
    case BallAlignement::kLeft: return BallAlignement::kRight;
    case BallAlignement::kLeftTop: return BallAlignement::kRightBottom;
    case BallAlignement::kRightTop: return BallAlignement::kLeftBottom;
    case BallAlignement::kRight: return BallAlignement::kLeft;
    case BallAlignement::kRightBottom: return BallAlignement::kLeftTop;
    case BallAlignement::kLeftBottom: return BallAlignement::kRightTop;
    default: return a;
  }
}

// Steps `radius` times from `from`, each step by the parity of the row it starts from.
std::vector<IntCoord> Ray(const IntCoord& from, BallAlignement alignment, int radius) {
  std::vector<IntCoord> out;
  if (radius <= 0) return out;
  out.reserve(radius);
  IntCoord at = from;
  for (int i = 0; i < radius; ++i) {
    // The parity has to be read afresh at each cell. Going down-right from (0, 0) gives (1, 0) and
    // then (2, 1), which one fixed offset could not produce. kCenter repeats the starting cell,
    // and a combination of flags repeats NPOS.
    at = at.Branch(alignment);
    out.push_back(at);
  }
  return out;
}

std::vector<IntCoord> Ring(const IntCoord::RingTable& table, const char* name, const IntCoord& centre,
                           int radius, const IntCoord::Filter& filter) {
  std::vector<IntCoord> out;
  // The tables hold three radii, so this check also keeps the index radius - 1 within 0 to 2.
  if (radius < 1 || radius > 3) {
    engine::Log::Error("IntCoord::{}: no ring of radius {}", name, radius);
    return out;
  }
  // Offsets fit only a centre of the matching parity. Around (2, 3), radius 1 gives (2, 2), (1,
  // 2), (1, 3), (2, 4), (3, 3), (3, 2).
  for (const IntCoord& offset : table[centre.Parity()][radius - 1]) {
    IntCoord cell = centre + offset;
    // An empty filter accepts every cell, including cells off the board.
    if (!filter || filter(cell)) out.push_back(cell);
  }
  return out;
}
}  // namespace

// Stands for "no cell" and fails IsValid. The up-left step from (0, 0) gives the same coordinates.
const IntCoord IntCoord::NPOS{-1, -1};

// A ring of radius r has 6 * r cells. Callers may depend on the order: the big coin numbers its
// parts by it.
const IntCoord::RingTable IntCoord::CIRCLES = {{
    {{
        {{0, -1}, {-1, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, -1}},
        {{0, -2}, {-1, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 1}, {0, 2}, {1, 1}, {2, 1}, {2, 0}, {2, -1}, {1, -2}},
        {{0, -3}, {-1, -3}, {-2, -2}, {-3, -2}, {-3, -1}, {-3, 0}, {-3, 1}, {-2, 2}, {-1, 2},
         {0, 3}, {1, 2}, {2, 2}, {3, 1}, {3, 0}, {3, -1}, {3, -2}, {2, -2}, {1, -3}},
    }},
    {{
        {{0, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}},
        {{0, -2}, {-1, -1}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 2}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {2, -1}, {1, -1}},
        {{0, -3}, {-1, -2}, {-2, -2}, {-3, -1}, {-3, 0}, {-3, 1}, {-3, 2}, {-2, 2}, {-1, 3},
         {0, 3}, {1, 3}, {2, 2}, {3, 2}, {3, 1}, {3, 0}, {3, -1}, {2, -2}, {1, -2}},
    }},
}};

const IntCoord::RingTable IntCoord::FLAKES = {{
    {{
        {{0, -1}, {-1, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, -1}},
        {{0, -2}, {-2, -1}, {-2, 1}, {0, 2}, {2, 1}, {2, -1}},
        {{0, -3}, {-3, -2}, {-3, 1}, {0, 3}, {3, 1}, {3, -2}},
    }},
    {{
        {{0, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}},
        {{0, -2}, {-2, -1}, {-2, 1}, {0, 2}, {2, 1}, {2, -1}},
        {{0, -3}, {-3, -1}, {-3, 2}, {0, 3}, {3, 2}, {3, -1}},
    }},
}};


int IntCoord::CompareTo(const IntCoord& o) const {
  if (row != o.row) return row < o.row ? -1 : 1;
  if (col != o.col) return col < o.col ? -1 : 1;
  return 0;
}

IntCoord IntCoord::Left() const { return {row, col - 1}; }
// An even row sits half a cell further left than its neighbours, so from (2, 3) the upper pair is
// (1, 2) and (1, 3); from (3, 3) it is (2, 3) and (2, 4).
IntCoord IntCoord::Left_top() const { return Parity() == 0 ? IntCoord{row - 1, col - 1} : IntCoord{row - 1, col}; }
IntCoord IntCoord::Right_top() const { return Parity() == 0 ? IntCoord{row - 1, col} : IntCoord{row - 1, col + 1}; }
IntCoord IntCoord::Right() const { return {row, col + 1}; }
IntCoord IntCoord::Right_bottom() const {
  return Parity() == 0 ? IntCoord{row + 1, col} : IntCoord{row + 1, col + 1};
}
IntCoord IntCoord::Left_bottom() const {
  return Parity() == 0 ? IntCoord{row + 1, col - 1} : IntCoord{row + 1, col};
}

std::vector<IntCoord> IntCoord::Left(int radius) const { return Ray(*this, BallAlignement::kLeft, radius); }
std::vector<IntCoord> IntCoord::Left_top(int radius) const { return Ray(*this, BallAlignement::kLeftTop, radius); }
std::vector<IntCoord> IntCoord::Right_top(int radius) const { return Ray(*this, BallAlignement::kRightTop, radius); }
std::vector<IntCoord> IntCoord::Right(int radius) const { return Ray(*this, BallAlignement::kRight, radius); }
std::vector<IntCoord> IntCoord::Right_bottom(int radius) const {
  return Ray(*this, BallAlignement::kRightBottom, radius);
}
std::vector<IntCoord> IntCoord::Left_bottom(int radius) const {
  return Ray(*this, BallAlignement::kLeftBottom, radius);
}

IntCoord IntCoord::Branch(BallAlignement alignment) const {
  switch (alignment) {
    case BallAlignement::kCenter: return *this;
    case BallAlignement::kLeft: return Left();
    case BallAlignement::kLeftTop: return Left_top();
    case BallAlignement::kRightTop: return Right_top();
    case BallAlignement::kRight: return Right();
    case BallAlignement::kRightBottom: return Right_bottom();
    case BallAlignement::kLeftBottom: return Left_bottom();
    default: return NPOS;
  }
}

std::vector<IntCoord> IntCoord::branchs(BallAlignement alignment, int radius) const {
  return Ray(*this, alignment, radius);
}

std::vector<IntCoord> IntCoord::Branchs(BallAlignement alignment, const Predicate& predicate) const {
  std::vector<IntCoord> out;
  if (!IsSide(alignment) || !predicate) return out;
  // The first neighbour is tested, this cell is not. No board edge stops the loop, so the
  // predicate must turn false at some point, for example by rejecting cells off the board.
  for (IntCoord at = Branch(alignment); predicate(at); at = at.Branch(alignment)) out.push_back(at);
  return out;
}

IntCoord IntCoord::Core(BallAlignement alignment) const {
  if (alignment == BallAlignement::kCenter) return *this;
  if (!IsSide(alignment)) return NPOS;
  // From (2, 3), the core for kLeftTop is the down-right cell (3, 3), whose up-left neighbour is
  // (2, 3) again.
  return Branch(Opposite(alignment));
}

std::vector<IntCoord> IntCoord::Cores(BallAlignement alignment, int radius) const {
  std::vector<IntCoord> out;
  if (radius <= 0) return out;
  IntCoord at = *this;
  for (int i = 0; i < radius; ++i) {
    // Once Core gives NPOS for a combination of flags, later steps stay there, so the list still
    // has `radius` entries.
    at = at.Core(alignment);
    out.push_back(at);
  }
  return out;
}

bool IntCoord::Adjacent(const IntCoord& o) const {
  // Ring 1 leaves out the centre, so a cell is not adjacent to itself.
  for (const IntCoord& offset : CIRCLES[Parity()][0]) {
    if (*this + offset == o) return true;
  }
  return false;
}

BallAlignement IntCoord::Alignement(const IntCoord& other) const {
  if (other.row == row) {
    if (other.col == col) return BallAlignement::kCenter;
    return other.col > col ? BallAlignement::kRight : BallAlignement::kLeft;
  }
  bool above = other.row < row;
  BallAlignement leftHand = above ? BallAlignement::kLeftTop : BallAlignement::kLeftBottom;
  BallAlignement rightHand = above ? BallAlignement::kRightTop : BallAlignement::kRightBottom;
  // An equal column in a neighbouring row lies to the left of an odd row and to the right of an
  // even one. From (3, 3) the cell (2, 3) is up-left; from (2, 3) the cell (1, 3) is up-right.
  if (Parity() == 1) return col < other.col ? rightHand : leftHand;
  return other.col < col ? leftHand : rightHand;
}

float IntCoord::Hexagonal_distance(const IntCoord& o) const {
  // `%` keeps the dividend's sign, so row -1 shifts by -0.5 here.
  float dr = static_cast<float>(row - o.row);
  float dx = (static_cast<float>(row % 2) * 0.5f + static_cast<float>(col)) -
             (static_cast<float>(o.row % 2) * 0.5f + static_cast<float>(o.col));
  // Rows are sqrt(3) / 2 apart when cells in a row are 1 apart, hence the factor 3 / 4. From (0,
  // 0) to (1, 0) this is 0.75 + 0.25, so neighbours are at distance 1.
  return std::sqrt(dr * dr * 3.0f * 0.25f + dx * dx);
}

void IntCoord::SortByDistance(std::vector<IntCoord>& cells, const IntCoord& centre) {
  std::stable_sort(cells.begin(), cells.end(), [&centre](const IntCoord& a, const IntCoord& b) {
    float da = centre.Hexagonal_distance(a);
    float db = centre.Hexagonal_distance(b);
    return da != db ? da < db : a.CompareTo(b) < 0;
  });
}

std::vector<IntCoord> IntCoord::Circles(int radius, const Filter& filter) const {
  return Ring(CIRCLES, "Circles", *this, radius, filter);
}

std::vector<IntCoord> IntCoord::Flakes(int radius, const Filter& filter) const {
  return Ring(FLAKES, "Flakes", *this, radius, filter);
}

}  // namespace qb
