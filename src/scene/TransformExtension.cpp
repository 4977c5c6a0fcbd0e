/*
 * Finds relatives of a node by name and destroys its children. Both child searches run on
 * VisitChildren and differ in what their visitor answers: GetChildByName ends the walk with true
 * at a match, while GetChildrenByName answers false throughout to see every child. Both public
 * destroy methods run on DestroyChildren and differ only in the destroy call they pass in.
 */
#include "scene/TransformExtension.h"

#include "engine/core/GameObject.h"

namespace qb {

engine::Transform* TransformExtension::GetParentByName(engine::Transform* node, std::string_view name,
                                                       bool recursion) {
  // The walk starts at the parent, so the node's own name is not compared.
  for (engine::Transform* parent = node ? node->parent() : nullptr; parent; parent = parent->parent()) {
    if (parent->gameObject()->name() == name) return parent;
    if (!recursion) break;
  }
  return nullptr;
}

bool TransformExtension::VisitChildren(engine::Transform* node, bool recursion,
                                       const std::function<bool(engine::Transform*)>& visit) {
  if (!node) return false;
  for (engine::Transform* child : node->children()) {
    if (visit(child)) return true;
    // A true from below is passed up, so it ends the walk at every level and not just in this
    // subtree.
    if (recursion && VisitChildren(child, true, visit)) return true;
  }
  return false;
}

engine::Transform* TransformExtension::GetChildByName(engine::Transform* node, std::string_view name,
                                                      bool recursion) {
  engine::Transform* found = nullptr;
  VisitChildren(node, recursion, [&](engine::Transform* child) {
    if (child->gameObject()->name() == name) found = child;
    // Stopping at the first match keeps a later one from overwriting found.
    return found != nullptr;
  });
  return found;
}

std::vector<engine::Transform*> TransformExtension::GetChildrenByName(engine::Transform* node, std::string_view name,
                                                                      bool recursion) {
  std::vector<engine::Transform*> found;
  VisitChildren(node, recursion, [&](engine::Transform* child) {
    if (child->gameObject()->name() == name) found.push_back(child);
    return false;
  });
  return found;
}

void TransformExtension::DestroyChildren(engine::Transform* node, const ChildFilter& predicate,
                                         const std::function<void(engine::GameObject*)>& destroy) {
  if (!node) return;
  // From the last child down: a deferred destruction leaves the list as it is, and an immediate
  // one never shifts a child not yet visited.
  for (int i = node->childCount() - 1; i >= 0; --i) {
    engine::Transform* child = node->GetChild(i);
    // The filter runs just before each child's own destruction, so with immediate destruction it
    // sees a list that has already lost the later children it accepted.
    if (!predicate || predicate(child)) destroy(child->gameObject());
  }
}

void TransformExtension::DestoryAllChildren(engine::Transform* node, float delayDestoryTime,
                                            const ChildFilter& predicate) {
  DestroyChildren(node, predicate, [delayDestoryTime](engine::GameObject* child) { engine::Destroy(child, delayDestoryTime); });
}

void TransformExtension::DestoryAllChildrenDestroyImmediate(engine::Transform* node, const ChildFilter& predicate) {
  DestroyChildren(node, predicate, [](engine::GameObject* child) { engine::DestroyImmediate(child); });
}

}  // namespace qb
