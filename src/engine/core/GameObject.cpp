/*
 * Builds scene objects, keeps their active state in step with their ancestors and runs the
 * component hooks that follow from it. A new object is handed to the engine's destruction queue,
 * then gets a parent or a place among the active scene's roots, and only then is its active state
 * worked out. A change of that state runs the hooks of the object's own components first and then
 * goes down to its children. Lookups by name or path walk the same tree and pass over inactive
 * objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// The transform is wired by hand instead of through Attach, so it is the first component and
// counts as awoken without an Awake call.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto transform = std::unique_ptr<Transform>(new Transform());
  transform_ = transform.get();
  transform_->gameObject_ = this;
  transform_->transform_ = transform_;
  transform_->awoken_ = true;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* object = CreateDetached(std::move(name));
  // Placing comes before the refresh because the refresh reads the parent's state: under an
  // inactive parent the new object stays inactive and no hook runs.
  object->PlaceDetached(parent, true);
  object->RefreshActiveInHierarchy();
  return object;
}

GameObject* GameObject::CreateDetached(std::string name) {
  auto* object = new GameObject(std::move(name));
  Engine::Current().destruction().Track(object);
  return object;
}

void GameObject::PlaceDetached(Transform* parent, bool active) {
  activeSelf_ = active;
  if (parent) {
    transform_->parent_ = parent;
    ++Transform::changeCount_;
    parent->children_.push_back(transform_);
  } else if (Scene* scene = Engine::Current().activeScene()) {
    scene_ = scene;
    scene->AddRoot(this);
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->transform_ = transform_;
  // A size of 1 means only the transform is there, so the flag marks the first component added
  // after it; IsObjectsFirst uses it to skip a search.
  raw->firstAfterTransform_ = components_.size() == 1;
  ++Component::stateChanges_;
  components_.push_back(std::move(component));
  Engine::Current().updates().Add(raw);
  if (activeInHierarchy_ && !destroying_) {
    // Set before the call, so a refresh started from inside Awake does not run Awake a second
    // time.
    raw->awoken_ = true;
    raw->Awake();
    raw->EnableIfDue();
  }
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  Transform* parent = transform_->parent();
  // An object with its own flag on under an inactive parent gives false here, and turns active
  // when the parent does.
  bool now = activeSelf_ && !destroying_ && (!parent || parent->gameObject()->activeInHierarchy_);
  // The subtree's state follows this object's alone, so nothing below changes when it doesn't.
  if (now == activeInHierarchy_) return;
  // Stored before the recursion below, because each child reads it from its parent.
  activeInHierarchy_ = now;
  ++Component::stateChanges_;
  // Index loops: a hook may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroying_) continue;
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      c->EnableIfDue();
    } else {
      c->DisableIfEnabled();
      if (Engine* engine = Engine::Instance()) engine->routines().StopAllOf(c);
    }
  }
  // Children copy: a hook may reparent.
  std::vector<Transform*> children = transform_->children();
  // A child that a hook has moved elsewhere is skipped, as its state no longer depends on this
  // object.
  for (Transform* child : children)
    if (child->parent() == transform_) child->gameObject()->RefreshActiveInHierarchy();
}

Scene* GameObject::scene() const {
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject()->scene_;
}

namespace {
GameObject* FindByPath(GameObject* root, std::string_view path) {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  if (root->name() != first || !root->activeInHierarchy()) return nullptr;
  if (slash == std::string_view::npos) return root;
  // With "a/b/c" the root must be named "a", and its transform then looks up "b/c".
  Transform* found = root->transform()->Find(path.substr(slash + 1));
  return found && found->gameObject()->activeInHierarchy() ? found->gameObject() : nullptr;
}

GameObject* FindByName(GameObject* object, std::string_view name) {
  if (!object->activeInHierarchy()) return nullptr;
  if (object->name() == name) return object;
  for (Transform* child : object->transform()->children())
    if (GameObject* found = FindByName(child->gameObject(), name)) return found;
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  std::string_view path = nameOrPath;
  // A leading slash limits the search to roots: "/Menu" matches only a root of that name, while
  // "Menu" searches whole trees.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  for (Scene* scene : SceneManager::LoadedScenes())
    for (GameObject* root : scene->roots())
      if (GameObject* found = isPath ? FindByPath(root, path) : FindByName(root, nameOrPath)) return found;
  return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only roots carry a scene pointer, so the whole tree moves with its root.
  GameObject* root = object->transform_->root()->gameObject();
  Engine& engine = Engine::Current();
  Scene* persistent = engine.persistentScene();
  if (root->scene_ == persistent) return;
  if (root->scene_) root->scene_->RemoveRoot(root);
  root->scene_ = persistent;
  persistent->AddRoot(root);
}

void Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (Engine* engine = Engine::Instance()) engine->destruction().Request(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
  if (!object) return;
  if (Engine* engine = Engine::Instance()) engine->destruction().DestroyNow(object);
}

}  // namespace engine
