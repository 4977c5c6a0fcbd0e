#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "corelib/pool/ObjectPool.h"
#include "foundation/Singleton.h"

namespace qb {

// Idle instances of templates for reuse, one pool per template, and which instances are out.
// Pools have no size limit: a request with no idle instance makes a new one.
class PoolManager : public Singleton<PoolManager> {
 public:
  // Receives the usage report when making an instance fails.
  std::function<void(const std::string&)> ExceptionUploadCallBack;

  // An idle or new instance, active; null for no template, or for a template without a pool
  // unless registerPool.
  engine::GameObject* GetPoolObject(const std::shared_ptr<engine::Prefab>& src, bool registerPool);
  // Back to its pool (inactive, under the manager's object); an object the pool never made is
  // destroyed when destoryWhenNotPoolObj.
  void StoreObject(engine::GameObject* obj, bool destoryWhenNotPoolObj);
  // Lets an instance go without pooling it.
  void UnStoreObject(engine::GameObject* obj);
  // Destroys every idle instance.
  void ClearUnused();
  // Destroys every instance, idle or out, and forgets every pool.
  void ClearAll();
  bool IsVaild() const { return mIsVaild_; }
  // Some template has four or more instances out.
  bool NeedShowPoolUsageInfo() const;
  std::string GetPoolUsageInfo() const;
  // Drops out-map entries whose instance no longer exists.
  void ClearNullKey();

  int objectCount() const { return mObjectCount_; }
  int HotLevel(const std::shared_ptr<engine::Prefab>& src) const;

 protected:
  void OnDestroy() override;

 private:
  using Key = std::pair<uint32_t, uint32_t>;  // an object's id: slot and generation
  static Key KeyOf(const engine::GameObject* obj) { return {obj->Id().index, obj->Id().generation}; }
  void DestroyIdle(ObjectPool& pool);

  std::map<const engine::Prefab*, std::unique_ptr<ObjectPool>> mObjectPoolsByTemplate_;
  std::map<Key, std::pair<engine::Handle<engine::GameObject>, ObjectPool*>> mUsedPoolObjectDic_;
  int mObjectCount_ = 0;
  std::map<const engine::Prefab*, int> mHotLevelByTemplate_;
  std::set<Key> mAllPoolObjectsHashset_;
  bool mIsVaild_ = true;
};

}  // namespace qb
