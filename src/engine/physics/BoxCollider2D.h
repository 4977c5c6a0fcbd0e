#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A box of size around the offset, turned with the object.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

  Shape ScaledShape(Vec2 scale) const override;
  // Fields of Collider2D, and "size".
  void Deserialize(const Fields& fields) override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
