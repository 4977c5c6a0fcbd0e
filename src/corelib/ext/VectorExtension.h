#pragma once
#include "engine/core/Math.h"

namespace qb {

// Whole-number vectors of the vector utilities.
struct Vector2Int {
  int x = 0, y = 0;
  bool operator==(const Vector2Int&) const = default;
};
struct Vector3Int {
  int x = 0, y = 0, z = 0;
  bool operator==(const Vector3Int&) const = default;
};

// Vector utilities. The random forms draw from the engine's global random source, one draw per
// component in x, y, z order.
class VectorExtension {
 public:
  VectorExtension() = delete;

  // Each component c becomes a uniform value in [0, |c|] minus |c| / 2: a point in a box of size
  // |v| centred on zero.
  static engine::Vec3 Random(engine::Vec3 v);
  static engine::Vec2 Random(engine::Vec2 v);
  // Each component c becomes a uniform integer in [0, |c|) (0 when c is 0) minus |c| >> 1.
  static Vector3Int Random(Vector3Int v);
  static Vector2Int Random(Vector2Int v);

  static engine::Vec3 Multiply(engine::Vec3 a, engine::Vec3 b);

  static float Distance(engine::Vec3 a, engine::Vec3 b);
  static float Distance(engine::Vec2 a, engine::Vec2 b);
  static float Distance(Vector3Int a, Vector3Int b);
  static float Distance(Vector2Int a, Vector2Int b);
  // Squared distances; the whole-number forms truncate the single-precision sum.
  static float DistanceWithOutSqrt(engine::Vec3 a, engine::Vec3 b);
  static float DistanceWithOutSqrt(engine::Vec2 a, engine::Vec2 b);
  static int DistanceWithOutSqrt(Vector3Int a, Vector3Int b);
  static int DistanceWithOutSqrt(Vector2Int a, Vector2Int b);
};

}  // namespace qb
