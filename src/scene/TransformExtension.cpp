#include "scene/TransformExtension.h"

#include "engine/core/GameObject.h"

namespace qb {

void TransformExtension::DestoryAllChildren(engine::Transform* node, float delayDestoryTime,
                                            const ChildFilter& predicate) {
  if (!node) return;
  // Destruction is deferred, so the child list stays as it is during the walk.
  for (int i = node->childCount() - 1; i >= 0; --i) {
    engine::Transform* child = node->GetChild(i);
    if (!predicate || predicate(child)) engine::Destroy(child->gameObject(), delayDestoryTime);
  }
}

}  // namespace qb
