/*
 * Lends out template instances and takes them back. GetPoolObject reuses an idle instance or makes
 * one and records it in the out map with its pool; StoreObject uses that record to find the way
 * back, and UnStoreObject merely drops it. The set of pooled ids outlives a loan, so a returned
 * object can be told from a foreign one. Hot levels rise with each loan and fall with each return,
 * and feed the usage report.
 */
#include "corelib/pool/PoolManager.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace qb {

engine::GameObject* PoolManager::GetPoolObject(const std::shared_ptr<engine::Prefab>& src, bool registerPool) {
  if (!src) return nullptr;
  auto& pool = mObjectPoolsByTemplate_[src.get()];
  if (!pool) {
    if (!registerPool) {
      // The lookup above has just inserted an empty entry. It must go again, because the clearing
      // loops dereference every pool in the map without a null check.
      mObjectPoolsByTemplate_.erase(src.get());
      return nullptr;
    }
    pool = std::make_unique<ObjectPool>(src);
    mHotLevelByTemplate_.try_emplace(src.get(), 0);
  }
  engine::GameObject* instance = pool->GetPoolObject();
  if (!instance) {
    ++mObjectCount_;
    try {
      instance = src->Instantiate();
    } catch (const std::exception& error) {
      engine::Log::Error("PoolManager could not make \"{}\": {}", src->name(), error.what());
      instance = nullptr;
    }
    if (!instance) {
      if (ExceptionUploadCallBack) ExceptionUploadCallBack(GetPoolUsageInfo());
      // Clearing empties the pools but keeps their map entries, so the pool reference taken above
      // stays valid.
      ClearUnused();
      return nullptr;
    }
    mAllPoolObjectsHashset_.insert(KeyOf(instance));
  }
  auto hot = mHotLevelByTemplate_.find(src.get());
  if (hot != mHotLevelByTemplate_.end()) ++hot->second;
  instance->SetActive(true);
  mUsedPoolObjectDic_[KeyOf(instance)] = {instance, pool.get()};
  return instance;
}

void PoolManager::StoreObject(engine::GameObject* obj, bool destoryWhenNotPoolObj) {
  if (!obj) return;
  auto out = mUsedPoolObjectDic_.find(KeyOf(obj));
  if (out != mUsedPoolObjectDic_.end()) {
    ObjectPool* pool = out->second.second;
    obj->transform()->SetParent(transform(), false);
    obj->SetActive(false);
    --mHotLevelByTemplate_[pool->GetSrcKey().get()];
    pool->StorePoolObject(obj);
    mUsedPoolObjectDic_.erase(out);
    return;
  }
  // An object that is already idle is missing from the out map but still in the id set, so storing
  // it twice neither pools it again nor destroys it.
  if (destoryWhenNotPoolObj && !mAllPoolObjectsHashset_.contains(KeyOf(obj))) engine::Destroy(obj);
}

void PoolManager::UnStoreObject(engine::GameObject* obj) {
  if (!obj) return;
  auto out = mUsedPoolObjectDic_.find(KeyOf(obj));
  if (out == mUsedPoolObjectDic_.end()) return;
  // The id stays in the set of pooled ids, so a later StoreObject on this object does nothing,
  // even when asked to destroy foreign objects.
  --mHotLevelByTemplate_[out->second.second->GetSrcKey().get()];
  mUsedPoolObjectDic_.erase(out);
}

void PoolManager::DestroyIdle(ObjectPool& pool) {
  for (const auto& idle : pool.idle())
    if (engine::GameObject* object = idle.Get()) {
      mAllPoolObjectsHashset_.erase(KeyOf(object));
      --mObjectCount_;
      engine::Destroy(object);
    }
  pool.Clear();
}

void PoolManager::ClearUnused() {
  // Assets are reference counted here: nothing else is left to unload or collect.
  for (auto& [key, pool] : mObjectPoolsByTemplate_) DestroyIdle(*pool);
}

void PoolManager::ClearAll() {
  for (auto& [key, out] : mUsedPoolObjectDic_)
    if (engine::GameObject* object = out.first.Get()) engine::Destroy(object);
  // Out entries hold raw pointers to pools, so they are dropped before the pools themselves are
  // freed below.
  mUsedPoolObjectDic_.clear();
  for (auto& [key, pool] : mObjectPoolsByTemplate_) DestroyIdle(*pool);
  mObjectPoolsByTemplate_.clear();
  mAllPoolObjectsHashset_.clear();
  mHotLevelByTemplate_.clear();
  mObjectCount_ = 0;
}

bool PoolManager::NeedShowPoolUsageInfo() const {
  for (const auto& [key, level] : mHotLevelByTemplate_)
    if (level >= 4) return true;
  return false;
}

std::string PoolManager::GetPoolUsageInfo() const {
  std::string report = "PoolUsage =";
  // Five loans and one return leave a level of 4, which is listed; one more return gives 3, which
  // is not.
  for (const auto& [key, level] : mHotLevelByTemplate_)
    if (level >= 4) report += fmt::format("[PN:{} RC:{}] ", key->name(), level);
  return report;
}

void PoolManager::ClearNullKey() { std::erase_if(mUsedPoolObjectDic_, [](const auto& entry) { return !entry.second.first; }); }

int PoolManager::HotLevel(const std::shared_ptr<engine::Prefab>& src) const {
  auto it = mHotLevelByTemplate_.find(src.get());
  return it == mHotLevelByTemplate_.end() ? 0 : it->second;
}

void PoolManager::OnDestroy() {
  mIsVaild_ = false;
  engine::Log::Info("kor==== PoolManager OnDestory");
  Singleton<PoolManager>::OnDestroy();
}

}  // namespace qb
