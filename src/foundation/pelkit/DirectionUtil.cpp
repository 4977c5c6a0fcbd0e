/*
 * Converts between directions, integers and vectors through one table whose row number is the
 * enumeration's value, with out-of-range input ending as None or (0, 0).
 */
#include "foundation/pelkit/DirectionUtil.h"

namespace qb::PelKit {

namespace {
struct Entry {
  engine::Vec2 vector;
  Direction opposite;
};
// Indexed by the enumeration's value.
constexpr Entry kTable[] = {
    {{0, 0}, Direction::None},       {{0, 1}, Direction::Down},      {{0, -1}, Direction::Up},
    {{-1, 0}, Direction::Right},     {{1, 0}, Direction::Left},      {{-1, 1}, Direction::RightDown},
    {{1, 1}, Direction::LeftDown},   {{-1, -1}, Direction::RightUp}, {{1, -1}, Direction::LeftUp},
};
// Guards every table access by value. A new direction needs a row at its own index and a higher
// limit both here and in v2ToDir.
bool Known(int value) { return value >= 1 && value <= 8; }
}  // namespace

engine::Vec2 DirectionUtil::dirToV2(Direction dir) {
  int value = static_cast<int>(dir);
  return Known(value) ? kTable[value].vector : engine::Vec2{};
}

Direction DirectionUtil::v2ToDir(engine::Vec2 v) {
  // Vectors are not normalised first: (1, 1) is RightUp, but (0.7, 0.7) matches no row and gives
  // None.
  for (int value = 1; value <= 8; ++value)
    if ((kTable[value].vector - v).SqrLength() < 1e-10f) return static_cast<Direction>(value);
  return Direction::None;
}

Direction DirectionUtil::intToDir(int dir) { return Known(dir) ? static_cast<Direction>(dir) : Direction::None; }

Direction DirectionUtil::GetOppositeDiretion(Direction dir) {
  int value = static_cast<int>(dir);
  return Known(value) ? kTable[value].opposite : Direction::None;
}

}  // namespace qb::PelKit
