/*
 * Derives world poses from stored local values by walking up the parents, and edits the tree of
 * transforms. World setters turn the wanted world value into a local one through the parent and
 * store it with the local setters, which count the change. That counter is shared by all
 * transforms, so a change to one makes every cached matrix stale. A transform without a parent is
 * listed among its scene's roots instead, so the sibling and detach code handles both kinds of
 * list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Mat4 Transform::LocalToWorldMatrix() const {
  // The cached matrix holds only while no transform anywhere has changed. worldAt_ starts at the
  // largest value, so the first call computes.
  if (worldAt_ == changeCount_) return world_;
  Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
  world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
  worldAt_ = changeCount_;
  return world_;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position); }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quat& rotation) {
  // World is parent times local, so local is the parent's inverse times world; normalizing keeps
  // rounding errors from building up.
  SetLocalRotation(parent_ ? (parent_->rotation().Inverse() * rotation).Normalized() : rotation);
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Error("Transform: cannot parent \"{}\" under its own descendant", name());
    return;
  }
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();

  GameObject* object = gameObject();
  // Read before Detach, which clears a root's scene_.
  Scene* oldScene = object->scene();
  Detach();
  parent_ = parent;
  ++changeCount_;
  if (parent_) {
    parent_->children_.push_back(this);
  } else if (Scene* scene = oldScene ? oldScene : SceneManager::GetActiveScene()) {
    object->scene_ = scene;
    scene->AddRoot(object);
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent scale of 4 gives local 0.5. On a parent axis of 0 the world
    // value becomes the local one, which avoids a division by zero.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
  }
  object->RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Transform \"{}\": child index {} out of range (child count {})", name(), index, childCount());
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* siblings = nullptr;
  std::vector<Transform*> roots;
  if (parent_) {
    siblings = &parent_->children_;
  } else if (Scene* scene = gameObject()->scene()) {
    for (GameObject* r : scene->roots()) roots.push_back(r->transform());
    siblings = &roots;
  }
  if (!siblings) return 0;
  auto it = std::find(siblings->begin(), siblings->end(), this);
  return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places after the item is taken out: moving A to 2 in [A, B, C] leaves [B,
    // C], and inserting at 2 gives [B, C, A].
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  if (parent_) {
    move(parent_->children_, this);
  } else if (Scene* scene = gameObject()->scene()) {
    move(scene->roots_, gameObject());
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Goes down one level per name, taking the first child that matches and never going back to try a
// later one of the same name. An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// The walk starts at the transform itself, so it counts as its own child; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::Detach() {
  ++changeCount_;
  GameObject* object = gameObject();
  if (parent_) {
    parent_->RemoveChild(this);
    parent_ = nullptr;
  } else if (object->scene_) {
    object->scene_->RemoveRoot(object);
    object->scene_ = nullptr;
  }
}

void Transform::RemoveChild(Transform* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

}  // namespace engine
