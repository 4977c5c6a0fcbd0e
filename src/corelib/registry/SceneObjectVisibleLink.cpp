/*
 * Applies one active state to all linked objects, skipping links that no longer resolve; being
 * enabled shows them, On hides them.
 */
#include "corelib/registry/SceneObjectVisibleLink.h"

namespace qb {

void SceneObjectVisibleLink::On() { SetLinkedActive(false); }

void SceneObjectVisibleLink::OnEnable() { SetLinkedActive(true); }

void SceneObjectVisibleLink::SetLinkedActive(bool active) {
  for (const auto& linked : mLinkedObjectList_)
    if (auto* object = linked.Get()) object->SetActive(active);
}

}  // namespace qb
