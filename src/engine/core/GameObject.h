#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FastCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, an own active flag, a transform and components.
// Objects are made through Create (or by instantiating a template) and belong to the engine;
// Destroy ends them at the end of the frame, with their children.
class GameObject final : public Object {
 public:
  // Makes an active object in the active scene, under parent when given (local values zero).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs Awake (the first time) and OnEnable of the enabled components, parents
  // first; deactivating runs OnDisable and stops the routines of the whole subtree.
  void SetActive(bool active);

  // Adds a component; its Awake and OnEnable run inside this call when the object is active.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // Attaches a component made elsewhere (the template instantiation does this).
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first, the object itself first; inactive objects are skipped unless asked for.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->children())
      if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // The object itself, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first active object with this name, or with this "a/b/c" path from a root, in the
  // loaded scenes (the persistent objects last); nullptr when none.
  static GameObject* Find(std::string_view nameOrPath);

  // Keeps the object (its root) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  Scene* scene() const;

  ~GameObject() override;

 private:
  // The component as a live T. Transform is final, so the transform is a T only when T is
  // Transform or one of its bases: for any other T it is passed over unasked.
  template <typename T>
  T* ComponentAs(Component* c) const {
    if constexpr (!std::is_base_of_v<T, Transform>) {
      if (c == transform_) return nullptr;
    }
    auto* t = FastCast<T>(c);
    return t && !c->destroying_ ? t : nullptr;
  }
  friend class DestructionQueue;
  friend class Transform;
  friend class Prefab;
  explicit GameObject(std::string name);
  // Template instantiation builds a whole tree before any hook runs, then activates its root.
  static GameObject* CreateDetached(std::string name);
  void PlaceDetached(Transform* parent, bool active);

  Component* Attach(std::unique_ptr<Component> component);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject()->CollectInChildren(out, includeInactive);
  }
  // Recomputes activeInHierarchy below this object after an activation or a reparenting and
  // runs the hooks of every component whose state changed.
  void RefreshActiveInHierarchy();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;  // set on roots; children follow their root
  int allIndex_ = -1;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <typename T>
bool Component::IsObjectsFirst() const {
  // A T that the transform is would be answered by the transform first.
  if constexpr (!std::is_base_of_v<T, Transform>) {
    if (firstAfterTransform_) return !destroying_ && FastCast<const T>(this) != nullptr;
  }
  return gameObject_ && gameObject_->GetComponent<T>() == this;
}

// Destroys an object (with its children) or a single component at the end of this frame, or
// after delaySeconds of game time.
void Destroy(Object* object, float delaySeconds = 0);
// Destroys at once; for the rare callers that must not wait for the end of the frame.
void DestroyImmediate(Object* object);

}  // namespace engine
