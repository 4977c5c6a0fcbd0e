#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace qb {

// The idle instances of one template; the most recently returned is handed out first.
class ObjectPool {
 public:
  explicit ObjectPool(std::shared_ptr<engine::Prefab> key) : mSrcKeyGO_(std::move(key)) {}

  // The top idle instance, removed from the stack; none when empty (or when it was destroyed
  // meanwhile).
  engine::GameObject* GetPoolObject();
  void StorePoolObject(engine::GameObject* go) { mObjPool_.emplace_back(go); }
  void Clear() { mObjPool_.clear(); }
  const std::shared_ptr<engine::Prefab>& GetSrcKey() const { return mSrcKeyGO_; }
  const std::vector<engine::Handle<engine::GameObject>>& idle() const { return mObjPool_; }

 private:
  std::shared_ptr<engine::Prefab> mSrcKeyGO_;
  std::vector<engine::Handle<engine::GameObject>> mObjPool_;
};

}  // namespace qb
