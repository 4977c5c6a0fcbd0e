/*
 * Maps sign names to handles rather than owning pointers, so a binding doesn't keep its object
 * alive and a lookup has to resolve the handle.
 */
#include "corelib/registry/GameSignObjectsManager.h"

namespace qb {

bool GameSignObjectsManager::SignSceneObject(const std::string& signName, engine::GameObject* obj, bool allowOverwrite) {
  if (!allowOverwrite && mSignedObjects_.contains(signName)) return false;
  mSignedObjects_[signName] = obj;
  return true;
}

engine::GameObject* GameSignObjectsManager::GetSignedObject(const std::string& signName) const {
  auto it = mSignedObjects_.find(signName);
  return it == mSignedObjects_.end() ? nullptr : it->second.Get();
}

void GameSignObjectsManager::UnsignSceneObject(const std::string& name) { mSignedObjects_.erase(name); }

void GameSignObjectsManager::UnsignSceneObject(const std::string& name, const engine::GameObject* obj) {
  auto it = mSignedObjects_.find(name);
  // An entry whose handle no longer resolves is dropped too, whichever object is passed.
  if (it != mSignedObjects_.end() && (it->second.Get() == obj || !it->second)) mSignedObjects_.erase(it);
}

}  // namespace qb
