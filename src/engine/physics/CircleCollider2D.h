#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of radius around the offset; the object's larger scale axis scales the radius.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  Shape ScaledShape(Vec2 scale) const override;
  // Fields of Collider2D, and "radius".
  void Deserialize(const Fields& fields) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
