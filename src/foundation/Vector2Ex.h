#pragma once
#include "engine/core/Math.h"

namespace qb {

// 2D vector arithmetic and line intersection for the aim line, the launcher and play-scene
// geometry.
class Vector2Ex {
 public:
  using Vec2 = engine::Vec2;

  static float Cross(Vec2 self, Vec2 other) { return self.x * other.y - self.y * other.x; }
  static float Dot(Vec2 self, Vec2 other) { return self.x * other.x + self.y * other.y; }
  static float LengthSquared(Vec2 self) { return self.x * self.x + self.y * self.y; }
  static float GetLengthSq(Vec2 self) { return LengthSquared(self); }
  static float Length(Vec2 self);
  static float GetDistanceSq(Vec2 self, Vec2 other) { return LengthSquared(self - other); }
  // atan2(y, x) in radians.
  static float GetAngle(Vec2 self);
  static Vec2 ForAngle(float a);
  // Complex multiplication: rotates and scales self by other.
  static Vec2 Rotate(Vec2 self, Vec2 other) {
    return {self.x * other.x - self.y * other.y, self.x * other.y + self.y * other.x};
  }
  // Counter-clockwise about pivot by angle radians.
  static Vec2 RotateByAngle(Vec2 self, Vec2 pivot, float angle);
  static Vec2 GetPerp(Vec2 self) { return {-self.y, self.x}; }
  // self projected onto other; a zero other gives non-numbers.
  static Vec2 Project(Vec2 self, Vec2 other) { return other * (Dot(self, other) / Dot(other, other)); }

  static float CrossProduct2Vector(Vec2 A, Vec2 B, Vec2 C, Vec2 D) {
    return (B.x - A.x) * (D.y - C.y) - (B.y - A.y) * (D.x - C.x);
  }
  // Whether the lines (not segments) AB and CD cross; the crossing is A + S(B - A) = C + T(D - C).
  // A degenerate line or parallel lines give false and leave S and T unchanged.
  static bool IsLineIntersect(Vec2 A, Vec2 B, Vec2 C, Vec2 D, float& S, float& T);
  // The crossing point of the lines AB and CD, or (0, 0) when there is none.
  static Vec2 GetIntersectPoint(Vec2 A, Vec2 B, Vec2 C, Vec2 D);
};

}  // namespace qb
