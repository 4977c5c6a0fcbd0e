/*
 * Moves, searches and clears transforms for callers that may hold null pointers. The single-axis
 * setters and adders go through Adjust, which reads a position, lets a small lambda change it and
 * writes it back in the same space. The swaps use the same PositionOf and Place pair. Both removal
 * methods share RemoveChildren and differ only in the list of children to keep.
 */
#include "foundation/pelkit/TransformUtil.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

namespace qb::PelKit {

using engine::Transform;
using engine::Vec3;

namespace {
Vec3 PositionOf(const Transform* t, bool local) { return local ? t->localPosition() : t->position(); }

void Place(Transform* t, Vec3 position, bool local) {
  if (local)
    t->SetLocalPosition(position);
  else
    t->SetPosition(position);
}

// Applies change to the chosen position of t.
template <class Change>
void Adjust(Transform* t, bool local, Change change) {
  // The null check here covers the setters and adders, which pass t on unchecked.
  if (!t) return;
  Vec3 position = PositionOf(t, local);
  change(position);
  Place(t, position, local);
}

void RemoveChildren(Transform* parent, std::span<Transform* const> keep) {
  if (!parent) return;
  // A copy, because detaching a child changes the parent's own list while the loop runs.
  std::vector<Transform*> children = parent->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (std::find(keep.begin(), keep.end(), *it) != keep.end()) continue;
    (*it)->SetParent(nullptr, false);
    engine::Destroy((*it)->gameObject());
  }
}
}  // namespace

void TransformUtil::AddChild(Transform* parent, Transform* child, bool worldPositionStays) {
  if (child) child->SetParent(parent, worldPositionStays);
}

void TransformUtil::SwapPosition(Transform* t1, Transform* t2, bool local) {
  if (!t1 || !t2) return;
  // Both positions are read before either is written; otherwise the second transform would get its
  // own position back.
  Vec3 first = PositionOf(t1, local), second = PositionOf(t2, local);
  Place(t1, second, local);
  Place(t2, first, local);
}

void TransformUtil::SwapPositionXY(Transform* t1, Transform* t2, bool local) {
  if (!t1 || !t2) return;
  Vec3 first = PositionOf(t1, local), second = PositionOf(t2, local);
  Place(t1, {second.x, second.y, first.z}, local);
  Place(t2, {first.x, first.y, second.z}, local);
}

void TransformUtil::SetPositionX(Transform* t, float value, bool local) { Adjust(t, local, [&](Vec3& p) { p.x = value; }); }
void TransformUtil::SetPositionY(Transform* t, float value, bool local) { Adjust(t, local, [&](Vec3& p) { p.y = value; }); }
void TransformUtil::SetPositionZ(Transform* t, float value, bool local) { Adjust(t, local, [&](Vec3& p) { p.z = value; }); }
void TransformUtil::SetPositionXY(Transform* t, float newX, float newY, bool local) {
  Adjust(t, local, [&](Vec3& p) {
    p.x = newX;
    p.y = newY;
  });
}
void TransformUtil::AddPositionX(Transform* t, float delta, bool local) { Adjust(t, local, [&](Vec3& p) { p.x += delta; }); }
void TransformUtil::AddPositionY(Transform* t, float delta, bool local) { Adjust(t, local, [&](Vec3& p) { p.y += delta; }); }
void TransformUtil::AddPositionZ(Transform* t, float delta, bool local) { Adjust(t, local, [&](Vec3& p) { p.z += delta; }); }
void TransformUtil::AddPositionXY(Transform* t, float deltaX, float deltaY, bool local) {
  Adjust(t, local, [&](Vec3& p) {
    p.x += deltaX;
    p.y += deltaY;
  });
}

engine::GameObject* TransformUtil::FindSubChild(const Transform* parent, std::string_view childName) {
  if (!parent) return nullptr;
  // A full pass over the direct children comes before any descent, so a near match wins over a
  // deeper one. Below that the search goes depth first: a match far down in the first child's
  // subtree is found before a grandchild under the second child.
  for (Transform* child : parent->children())
    if (child->gameObject()->name() == childName) return child->gameObject();
  for (Transform* child : parent->children())
    if (engine::GameObject* found = FindSubChild(child, childName)) return found;
  return nullptr;
}

engine::GameObject* TransformUtil::FindSubChild(const engine::GameObject* parent, std::string_view childName) {
  return parent ? FindSubChild(parent->transform(), childName) : nullptr;
}

void TransformUtil::RemoveAllChildren(Transform* parent) { RemoveChildren(parent, {}); }

void TransformUtil::RemovePartChildren(Transform* parent, std::span<Transform* const> exceptChildren) {
  RemoveChildren(parent, exceptChildren);
}

Transform* TransformUtil::Find(std::string_view name) {
  if (engine::GameObject* found = engine::GameObject::Find(name)) return found->transform();
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene) return nullptr;
  std::size_t slash = name.find('/');
  // For "Canvas/Panel/Button" the root is "Canvas" and the rest "Panel/Button"; without a slash
  // the whole name is the root's.
  std::string_view rootName = name.substr(0, slash);
  for (engine::GameObject* root : scene->roots()) {
    if (root->name() != rootName) continue;
    // The first root with the right name decides: if the rest of the path is not below it, later
    // roots of the same name are not tried.
    return slash == std::string_view::npos ? root->transform() : root->transform()->Find(name.substr(slash + 1));
  }
  return nullptr;
}

}  // namespace qb::PelKit
