/*
 * Finds the name by trying the object's dynamic type; a null pointer fails both casts and gives
 * the empty string.
 */
#include "corelib/ext/SceneObjectExtension.h"

namespace qb {

std::string SceneObjectExtension::NameOf(const engine::Object* object) {
  if (auto* scene = dynamic_cast<const engine::GameObject*>(object)) return scene->name();
  if (auto* component = dynamic_cast<const engine::Component*>(object)) return component->name();
  return "";
}

}  // namespace qb
