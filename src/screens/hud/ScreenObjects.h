#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace qb {

// Small helpers of the screens over their layout objects.

// The first descendant of root with that name, searched depth first through every level
// (root itself excluded); none when there is none.
engine::Transform* FindDescendant(const engine::Transform* root, std::string_view name);

// The world position of a layout object once every rectangle above it is laid out against the
// current one of its parent (as drawing does each frame), read before any frame has drawn.
engine::Vec3 LaidOutPosition(engine::Transform* object);

// Shows or hides a layout object that may be missing.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
void SetActive(engine::Component* component, bool active);

}  // namespace qb
