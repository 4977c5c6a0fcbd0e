#pragma once
#include "engine/core/Math.h"

namespace qb::PelKit {

enum class Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, LeftUp = 5, RightUp = 6, LeftDown = 7, RightDown = 8 };

// Eight-way directions with their vectors (x to the right, y upward) and opposites.
class DirectionUtil {
 public:
  static constexpr engine::Vec2 v2None{0, 0};
  static constexpr engine::Vec2 v2LeftUp{-1, 1};
  static constexpr engine::Vec2 v2RightUp{1, 1};
  static constexpr engine::Vec2 v2LeftDown{-1, -1};
  static constexpr engine::Vec2 v2RightDown{1, -1};

  // The direction's vector; a value outside the enumeration gives (0, 0).
  static engine::Vec2 dirToV2(Direction dir);
  // The first direction (Up, Down, Left, Right, LeftUp, RightUp, LeftDown, RightDown) whose
  // vector lies within a squared distance of 1e-10 of v; else None.
  static Direction v2ToDir(engine::Vec2 v);
  static Direction intToDir(int dir);
  static engine::Vec2 intToV2(int dir) { return dirToV2(intToDir(dir)); }
  static int dirToInt(Direction dir) { return static_cast<int>(dir); }
  static int v2ToInt(engine::Vec2 v) { return dirToInt(v2ToDir(v)); }
  static Direction GetOppositeDiretion(Direction dir);
  static bool isSameLine(Direction dir1, Direction dir2) { return dir1 == dir2 || dir1 == GetOppositeDiretion(dir2); }
};

}  // namespace qb::PelKit
