/*
 * Tests circles against each other and against segments with plain vector arithmetic. The segment
 * test projects the centre onto the line, steps half a chord each way, and keeps the points that
 * lie within the segment.
 */
#include "play/effects/Circle.h"

#include <algorithm>
#include <cmath>

namespace qb {

namespace {
float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(engine::Vec2 a) { return std::sqrt(Dot(a, a)); }
bool Between(float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); }
}  // namespace

bool Circle::IntersectsCircle(const Circle& other) const {
  return Length(other.centro - centro) < radius + other.radius;
}

bool Circle::IntersectionLine(engine::Vec2 p1, engine::Vec2 p2, std::vector<engine::Vec2>& points) const {
  engine::Vec2 along = p2 - p1;
  float length = Length(along);
  if (length == 0) return false;  // no line through a single point
  // The cross product is the area spanned by both vectors; divided by the base length it leaves
  // the centre's height above the line.
  float distance = std::fabs(Cross(along, centro - p1)) / length;
  if (distance > radius) return false;
  engine::Vec2 foot = p1 + along * (Dot(centro - p1, along) / (length * length));
  engine::Vec2 toFoot = foot - centro;
  // Half the chord by Pythagoras: radius 5 with the foot 3 away gives 4. The clamp keeps rounding
  // near a tangent from taking the root of a negative number.
  float half = std::sqrt(std::max(0.0f, radius * radius - Dot(toFoot, toFoot)));
  engine::Vec2 unit = along * (1 / length);
  bool crossed = false;
  for (engine::Vec2 candidate : {foot + unit * half, foot - unit * half}) {
    if (Between(candidate.x, p1.x, p2.x) && Between(candidate.y, p1.y, p2.y)) {
      points.push_back(candidate);
      crossed = true;
    }
  }
  return crossed;
}

}  // namespace qb
