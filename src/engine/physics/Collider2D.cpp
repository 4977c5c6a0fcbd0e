/*
 * Ties a collider's life and edits to the physics world: enabling adds it, disabling or
 * destruction removes it, and shape changes mark it for rebuilding before the next query.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::Collider2D() {
  static uint64_t next = 0;
  serial_ = next++;
}

// The world keeps a raw pointer, so it must be dropped here; Remove does nothing for a collider
// already removed.
Collider2D::~Collider2D() { PhysicsWorld::Remove(this); }

void Collider2D::OnEnable() { PhysicsWorld::Add(this); }
void Collider2D::OnDisable() { PhysicsWorld::Remove(this); }
void Collider2D::ShapeChanged() { PhysicsWorld::ShapeChanged(this); }

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

bool Collider2D::OverlapPoint(Vec2 point) const { return PhysicsWorld::TestPoint(this, point); }

Bounds Collider2D::bounds() const { return PhysicsWorld::BoundsOf(this); }

void Collider2D::Deserialize(const Fields& fields) {
  if (fields.Read("offset", offset_)) ShapeChanged();
  fields.Read("isTrigger", isTrigger_);
}

}  // namespace engine
