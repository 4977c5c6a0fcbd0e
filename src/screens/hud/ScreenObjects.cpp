/*
 * Finds layout objects by name, works out where they stand before a frame is drawn, and switches
 * them on or off.
 */
#include "screens/hud/ScreenObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace qb {

engine::Transform* FindDescendant(const engine::Transform* root, std::string_view name) {
  if (!root) return nullptr;
  for (engine::Transform* child : root->children()) {
    if (child->gameObject()->name() == name) return child;
    // A match deep inside an earlier child wins over a direct child that comes later.
    if (engine::Transform* found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

// The object must not be null: its position is read at the end without a check.
engine::Vec3 LaidOutPosition(engine::Transform* object) {
  std::vector<engine::Transform*> chain;
  // Collected from the object up to the root, then walked in reverse.
  for (engine::Transform* t = object; t; t = t->parent()) chain.push_back(t);
  // Top-down: each rectangle follows its parent's fresh one.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (auto* rect = (*it)->gameObject()->GetComponent<engine::RectTransform>()) rect->Sync();
  return object->position();
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace qb
