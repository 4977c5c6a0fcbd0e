#include "screens/hud/ScreenObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace qb {

engine::Transform* FindDescendant(const engine::Transform* root, std::string_view name) {
  if (!root) return nullptr;
  for (engine::Transform* child : root->children()) {
    if (child->gameObject()->name() == name) return child;
    if (engine::Transform* found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace qb
