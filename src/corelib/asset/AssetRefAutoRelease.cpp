/*
 * Ties one count of a key in AssetRefManager to a component's life: Awake adds it, OnDestroy
 * returns it, and both do nothing while the key is empty.
 */
#include "corelib/asset/AssetRefAutoRelease.h"

#include "corelib/asset/AssetRefManager.h"
#include "engine/core/Prefab.h"

namespace qb {

void AssetRefAutoRelease::Deserialize(const engine::Fields& fields) { fields.Read("mKey_", mKey_); }

void AssetRefAutoRelease::Awake() {
  if (mKey_.empty()) return;
  if (AssetRefManager* manager = AssetRefManager::GetInstance()) manager->IncreaseRefCountByKey(mKey_, 1);
}

void AssetRefAutoRelease::OnDestroy() {
  if (!mKey_.empty() && AssetRefManager::IsInstantiated()) AssetRefManager::GetInstance()->Release(mKey_);
}

}  // namespace qb
