#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <span>
#include <string_view>

namespace qb::PelKit {

// Position tweaks, child search and removal, and find by path. Every "local" argument picks the
// local position when true and the world position when false.
class TransformUtil {
 public:
  static void AddChild(engine::Transform* parent, engine::Transform* child, bool worldPositionStays = false);
  static void SwapPosition(engine::Transform* t1, engine::Transform* t2, bool local = true);
  // x and y are exchanged; each keeps its own z.
  static void SwapPositionXY(engine::Transform* t1, engine::Transform* t2, bool local = true);
  static void SetPositionX(engine::Transform* t, float value, bool local = true);
  static void SetPositionY(engine::Transform* t, float value, bool local = true);
  static void SetPositionZ(engine::Transform* t, float value, bool local = true);
  static void SetPositionXY(engine::Transform* t, float newX, float newY, bool local = true);
  static void AddPositionX(engine::Transform* t, float delta, bool local = true);
  static void AddPositionY(engine::Transform* t, float delta, bool local = true);
  static void AddPositionZ(engine::Transform* t, float delta, bool local = true);
  static void AddPositionXY(engine::Transform* t, float deltaX, float deltaY, bool local = true);
  // The direct children first, then each child's subtree in order; none when not found.
  static engine::GameObject* FindSubChild(const engine::Transform* parent, std::string_view childName);
  static engine::GameObject* FindSubChild(const engine::GameObject* parent, std::string_view childName);
  // From the last child to the first: detached (its local values now count as world values)
  // and destroyed.
  static void RemoveAllChildren(engine::Transform* parent);
  static void RemovePartChildren(engine::Transform* parent, std::span<engine::Transform* const> exceptChildren);
  // The active object the engine finds by name or "a/b" path, else the named root of the active
  // scene (active or not) and the rest of the path below it.
  static engine::Transform* Find(std::string_view name);
};

}  // namespace qb::PelKit
