/*
 * Describes a box collider to the physics world and reports size changes so that the cached shape
 * is rebuilt.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Prefab.h"
#include "engine/io/JsonMath.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

Collider2D::Shape BoxCollider2D::ScaledShape(Vec2 scale) const {
  Shape s;
  s.kind = Shape::Kind::Box;
  s.center = {offset().x * scale.x, offset().y * scale.y};
  // Absolute values keep a mirrored box valid: size (2, 1) at scale (-3, 1) gives half (3, 0.5).
  s.half = {std::fabs(size_.x * scale.x) / 2, std::fabs(size_.y * scale.y) / 2};
  return s;
}

void BoxCollider2D::Deserialize(const Fields& fields) {
  Collider2D::Deserialize(fields);
  if (fields.Read("size", size_)) ShapeChanged();
}

}  // namespace engine
