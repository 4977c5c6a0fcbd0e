/*
 * Binds the object's sign name on Awake and gives it up on destruction. An object with an empty
 * name is never registered.
 */
#include "corelib/registry/SignSceneObject.h"

#include "corelib/registry/GameSignObjectsManager.h"
#include "engine/core/Prefab.h"

namespace qb {

void SignSceneObject::Deserialize(const engine::Fields& fields) {
  fields.Read("mSignName_", mSignName_);
  fields.Read("mOverwrite_", mOverwrite_);
}

void SignSceneObject::Awake() {
  if (mSignName_.empty()) return;
  if (auto* manager = GameSignObjectsManager::GetInstance()) manager->SignSceneObject(mSignName_, gameObject(), mOverwrite_);
}

void SignSceneObject::OnDestroy() {
  // Checked first so that teardown asks for the manager only when one exists.
  if (!GameSignObjectsManager::IsInstantiated()) return;
  if (auto* manager = GameSignObjectsManager::GetInstance()) manager->UnsignSceneObject(mSignName_, gameObject());
}

}  // namespace qb
