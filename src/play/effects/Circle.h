#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace qb {

// A circle for the play layer's landing and collision tests.
class Circle {
 public:
  Circle() = default;
  Circle(float x, float y, float r) : centro{x, y}, radius(r) {}

  float GetMidX() const { return centro.x; }
  float GetMidY() const { return centro.y; }
  // Circles that only touch do not intersect.
  bool IntersectsCircle(const Circle& other) const;
  // Appends where the segment p1-p2 crosses the circle (the one farther along first); false when
  // it does not.
  bool IntersectionLine(engine::Vec2 p1, engine::Vec2 p2, std::vector<engine::Vec2>& points) const;

  engine::Vec2 centro{};
  float radius = 0;
};

}  // namespace qb
