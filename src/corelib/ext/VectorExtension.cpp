/*
 * Draws centred random offsets and computes component products and distances. The random overloads
 * hand each component to the Centred of its type. Every distance rests on SquaredSum, which
 * calculates in float even for whole-number vectors.
 */
#include "corelib/ext/VectorExtension.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"

namespace qb {

namespace {
// The sign of c does not matter: 4 and -4 both give a value from -2 to 2.
float Centred(float c) {
  float span = std::fabs(c);
  return engine::Random::Range(0.0f, span) - span / 2;
}
// The draw excludes its upper bound, so an even span leans low: 4 gives -2 to 1, while 5 gives -2
// to 2.
int Centred(int c) {
  int span = std::abs(c);
  return engine::Random::Range(0, span) - (span >> 1);
}
float SquaredSum(float dx, float dy, float dz = 0) { return dx * dx + dy * dy + dz * dz; }
// Converting before multiplying keeps the squares from overflowing int. Float holds whole numbers
// exactly only up to 2^24, so larger sums may be rounded.
float SquaredSum(int dx, int dy, int dz = 0) {
  return SquaredSum(static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dz));
}
}  // namespace

// Braced lists evaluate left to right, so the draws go x, y, z.
engine::Vec3 VectorExtension::Random(engine::Vec3 v) { return {Centred(v.x), Centred(v.y), Centred(v.z)}; }
engine::Vec2 VectorExtension::Random(engine::Vec2 v) { return {Centred(v.x), Centred(v.y)}; }
Vector3Int VectorExtension::Random(Vector3Int v) { return {Centred(v.x), Centred(v.y), Centred(v.z)}; }
Vector2Int VectorExtension::Random(Vector2Int v) { return {Centred(v.x), Centred(v.y)}; }

engine::Vec3 VectorExtension::Multiply(engine::Vec3 a, engine::Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

float VectorExtension::Distance(engine::Vec3 a, engine::Vec3 b) { return std::sqrt(DistanceWithOutSqrt(a, b)); }
float VectorExtension::Distance(engine::Vec2 a, engine::Vec2 b) { return std::sqrt(DistanceWithOutSqrt(a, b)); }
// Takes the root of the float sum directly, so the sum need not fit an int as in the whole-number
// DistanceWithOutSqrt.
float VectorExtension::Distance(Vector3Int a, Vector3Int b) {
  return std::sqrt(SquaredSum(a.x - b.x, a.y - b.y, a.z - b.z));
}
float VectorExtension::Distance(Vector2Int a, Vector2Int b) { return std::sqrt(SquaredSum(a.x - b.x, a.y - b.y)); }

float VectorExtension::DistanceWithOutSqrt(engine::Vec3 a, engine::Vec3 b) {
  return SquaredSum(a.x - b.x, a.y - b.y, a.z - b.z);
}
float VectorExtension::DistanceWithOutSqrt(engine::Vec2 a, engine::Vec2 b) { return SquaredSum(a.x - b.x, a.y - b.y); }
// The sum must fit an int, which limits a difference on a single axis to about 46340.
int VectorExtension::DistanceWithOutSqrt(Vector3Int a, Vector3Int b) {
  return static_cast<int>(SquaredSum(a.x - b.x, a.y - b.y, a.z - b.z));
}
int VectorExtension::DistanceWithOutSqrt(Vector2Int a, Vector2Int b) {
  return static_cast<int>(SquaredSum(a.x - b.x, a.y - b.y));
}

}  // namespace qb
