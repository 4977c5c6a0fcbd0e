/*
 * Links the names "CircleCollider2D" and "BoxCollider2D" to their classes through ComponentTypes;
 * the abstract base Collider2D is not registered.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void RegisterPhysicsComponents() {
  ComponentTypes::Register<CircleCollider2D>("CircleCollider2D");
  ComponentTypes::Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace engine
