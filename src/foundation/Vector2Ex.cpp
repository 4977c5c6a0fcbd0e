/*
 * Holds the vector operations that need square roots or trigonometry, and the line crossing, which
 * GetIntersectPoint builds on IsLineIntersect.
 */
#include "foundation/Vector2Ex.h"

#include <cmath>

namespace qb {

float Vector2Ex::Length(Vec2 self) { return std::sqrt(LengthSquared(self)); }

float Vector2Ex::GetAngle(Vec2 self) { return std::atan2(self.y, self.x); }

engine::Vec2 Vector2Ex::ForAngle(float a) { return {std::cos(a), std::sin(a)}; }

engine::Vec2 Vector2Ex::RotateByAngle(Vec2 self, Vec2 pivot, float angle) {
  // The offset from the pivot is rotated, then the pivot is added back.
  Vec2 d = self - pivot;
  float c = std::cos(angle), s = std::sin(angle);
  return pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}

bool Vector2Ex::IsLineIntersect(Vec2 A, Vec2 B, Vec2 C, Vec2 D, float& S, float& T) {
  if (A == B || C == D) return false;
  float denom = CrossProduct2Vector(A, B, C, D);
  if (denom == 0) return false;
  // With A (0,0), B (2,0), C (1,-1) and D (1,1), denom is 4 and both S and T are 0.5, so the
  // crossing is (1,0).
  S = ((A.y - C.y) * (D.x - C.x) - (A.x - C.x) * (D.y - C.y)) / denom;
  T = ((B.x - A.x) * (A.y - C.y) - (B.y - A.y) * (A.x - C.x)) / denom;
  return true;
}

engine::Vec2 Vector2Ex::GetIntersectPoint(Vec2 A, Vec2 B, Vec2 C, Vec2 D) {
  float s = 0, t = 0;
  if (!IsLineIntersect(A, B, C, D, s, t)) return {};
  return A + (B - A) * s;
}

}  // namespace qb
