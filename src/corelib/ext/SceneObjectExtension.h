#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace qb {

// Component helpers over scene objects.
class SceneObjectExtension {
 public:
  SceneObjectExtension() = delete;

  template <class T>
  using Predicate = std::function<bool(T*)>;

  // An engine object's name as it shows itself: a scene object's or a component's object's name;
  // "" for none.
  static std::string NameOf(const engine::Object* object);

  // The object's component T, added first when it has none.
  template <class T>
  static T* AddComponentSafe(engine::GameObject* object) {
    if (T* own = object->GetComponent<T>()) return own;
    return object->AddComponent<T>();
  }

  // Appends the components T of the object (with includeSelf) and of its descendants, depth
  // first, each object before its descendants. addPredicate (when given) decides which found
  // components are appended; recursePredicate (when given) is asked with an object's component
  // (nullptr when it has none) whether to go on below that object, so it prunes whole subtrees.
  template <class T>
  static void GetComponentsInChildrenByRecursion(engine::GameObject* object, std::vector<T*>& list, bool includeSelf,
                                                 const Predicate<T>& addPredicate = nullptr,
                                                 const Predicate<T>& recursePredicate = nullptr) {
    if (!object) return;
    if (includeSelf) {
      Visit(object, list, addPredicate, recursePredicate);
      return;
    }
    for (engine::Transform* child : object->transform()->children())
      Visit(child->gameObject(), list, addPredicate, recursePredicate);
  }

 private:
  template <class T>
  static void Visit(engine::GameObject* object, std::vector<T*>& list, const Predicate<T>& addPredicate,
                    const Predicate<T>& recursePredicate) {
    T* component = object->GetComponent<T>();
    if (component && (!addPredicate || addPredicate(component))) list.push_back(component);
    if (recursePredicate && !recursePredicate(component)) return;
    for (engine::Transform* child : object->transform()->children())
      Visit(child->gameObject(), list, addPredicate, recursePredicate);
  }
};

}  // namespace qb
