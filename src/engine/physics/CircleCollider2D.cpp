/*
 * Describes a circle collider to the physics world and reports radius changes so that the cached
 * shape is rebuilt.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Prefab.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

Collider2D::Shape CircleCollider2D::ScaledShape(Vec2 scale) const {
  Shape s;
  s.kind = Shape::Kind::Circle;
  s.center = {offset().x * scale.x, offset().y * scale.y};
  // Radius 0.5 at scale (2, -3) gives 1.5: the circle stays round and the sign is dropped.
  s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return s;
}

void CircleCollider2D::Deserialize(const Fields& fields) {
  Collider2D::Deserialize(fields);
  if (fields.Read("radius", radius_)) ShapeChanged();
}

}  // namespace engine
