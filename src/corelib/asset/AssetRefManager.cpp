/*
 * Keeps loaded assets by key. A request looks in the cache first, then joins or starts a load, and
 * the finished handle is stored with its count; Release undoes this and drops the handle once the
 * count reaches zero. Entry and count are set together in Store and erased together in Release, so
 * a key has a count exactly while it has an entry.
 */
#include "corelib/asset/AssetRefManager.h"

#include <fmt/format.h>

namespace qb {

AssetRefManager::Entry* AssetRefManager::Cached(const std::string& key, bool isTemplate) {
  auto it = mAOSaveDic.find(key);
  if (it == mAOSaveDic.end()) return nullptr;
  // Templates are left out because their instances do the counting, so loading one again leaves
  // its count alone.
  if (!isTemplate) IncreaseRefCountByKey(key, 1);
  return &it->second;
}

std::shared_ptr<engine::AssetLoadHandle> AssetRefManager::StartLoad(const std::string& key, bool byGuid, bool async) {
  if (auto running = mLoadingDic_.find(key); running != mLoadingDic_.end()) {
    // A synchronous caller needs the result on return, so it blocks on the load already under way.
    if (!async) running->second->WaitForCompletion();
    return running->second;
  }
  engine::AssetReference reference{key};
  // The caller finishes a synchronous load straight away, so it is not listed in mLoadingDic_.
  if (!async) return byGuid ? engine::AssetCatalog::Load(reference) : engine::AssetCatalog::Load(key);
  auto handle = byGuid ? engine::AssetCatalog::LoadAsync(reference) : engine::AssetCatalog::LoadAsync(key);
  mLoadingDic_[key] = handle;
  return handle;
}

bool AssetRefManager::Succeeded(const engine::AssetLoadHandle& handle) {
  // A result without an address counts as a failure, since mObjNameFinderDic_ needs the address as
  // its key.
  return handle.Status() == engine::AssetLoadStatus::Succeeded && handle.ResultAddress();
}

void AssetRefManager::Fail(const std::string& key, engine::AssetLoadHandle& handle, const FailureLine& failure,
                           std::string_view status) {
  handle.Release();
  engine::Log::Write(failure.level, fmt::format(fmt::runtime(failure.format), key, status));
}

AssetRefManager::Entry& AssetRefManager::Store(const std::string& key,
                                               const std::shared_ptr<engine::AssetLoadHandle>& handle,
                                               bool isTemplate) {
  Entry& entry = mAOSaveDic[key];
  entry = Entry{handle};
  mObjNameFinderDic_[handle->ResultAddress()] = key;
  if (isTemplate) {
    // Every instance of the template now carries the key: instances are the references.
    handle->Result<engine::Prefab>()->SetRootComponentFields(kAutoReleaseType, {{"mKey_", key}});
    // Loading makes no instance, so a template starts at 0. Two instances raise it to 2, and the
    // end of the second releases the handle.
    mAORefCountDic_[key] = 0;
  } else {
    mAORefCountDic_[key] = 1;
  }
  return entry;
}

void AssetRefManager::Remember(Entry& entry, std::shared_ptr<void> record, const std::type_info& type,
                               const std::string& key) {
  // Callers hold the record rather than the data asset, so its address must lead to the key as
  // well for a release by asset.
  mObjNameFinderDic_[record.get()] = key;
  entry.record = std::move(record);
  entry.recordType = &type;
}

bool AssetRefManager::Release(const std::string& key) {
  auto count = mAORefCountDic_.find(key);
  if (count == mAORefCountDic_.end()) return false;
  // A template at 0 can be released directly: the count becomes -1, which passes the test below
  // like 0 does.
  --count->second;
  auto saved = mAOSaveDic.find(key);
  if (count->second > 0 || saved == mAOSaveDic.end()) return false;
  const void* asset = saved->second.handle->ResultAddress();
  if (!asset) return false;
  // Both addresses are forgotten along with the asset, so that a later object at the same address
  // is not taken for it.
  mObjNameFinderDic_.erase(asset);
  if (saved->second.record) mObjNameFinderDic_.erase(saved->second.record.get());
  saved->second.handle->Release();
  mAORefCountDic_.erase(count);
  mAOSaveDic.erase(saved);
  engine::Log::Info("AssetRefManager ReleaseAsset Success: {}", key);
  return true;
}

bool AssetRefManager::ReleaseAsset(const void* asset) {
  auto it = asset ? mObjNameFinderDic_.find(asset) : mObjNameFinderDic_.end();
  if (it == mObjNameFinderDic_.end()) return false;
  // Release erases the map element that holds this string, so it must work on a copy.
  std::string key = it->second;
  return Release(key);
}

void AssetRefManager::IncreaseRefCountByKey(const std::string& key, int val) {
  if (auto count = mAORefCountDic_.find(key); count != mAORefCountDic_.end()) count->second += val;
}

int AssetRefManager::GetRefCountByKey(const std::string& key) const {
  auto count = mAORefCountDic_.find(key);
  return count == mAORefCountDic_.end() ? 0 : count->second;
}

engine::GameObject* AssetRefManager::InstantiateSceneObject(const std::string& key) {
  auto prefab = LoadAsset<engine::Prefab>(key);
  return prefab ? prefab->Instantiate() : nullptr;
}

engine::GameObject* AssetRefManager::InstantiateSceneObject(const engine::AssetReference& assetRef) {
  auto prefab = LoadAsset<engine::Prefab>(assetRef);
  return prefab ? prefab->Instantiate() : nullptr;
}

engine::Routine AssetRefManager::InstantiateRoutine(std::string key, bool byGuid,
                                                    std::function<void(engine::GameObject*)> loadResultCallBack) {
  std::shared_ptr<engine::Prefab> prefab;
  // The callback writes to a local of this coroutine's frame, which stays alive while the inner
  // routine is awaited.
  co_await LoadRoutine<engine::Prefab>(std::move(key), byGuid, [&prefab](auto loaded) { prefab = std::move(loaded); });
  engine::GameObject* instance = prefab ? prefab->Instantiate() : nullptr;
  if (loadResultCallBack) loadResultCallBack(instance);
}

engine::Routine AssetRefManager::InstantiateSceneObjectAsync(
    std::string key, std::function<void(engine::GameObject*)> loadResultCallBack) {
  return InstantiateRoutine(std::move(key), false, std::move(loadResultCallBack));
}

engine::Routine AssetRefManager::InstantiateSceneObjectAsync(
    engine::AssetReference assetRef, std::function<void(engine::GameObject*)> loadResultCallBack) {
  return InstantiateRoutine(std::move(assetRef.guid), true, std::move(loadResultCallBack));
}

}  // namespace qb
