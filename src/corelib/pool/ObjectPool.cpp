/*
 * Pops one handle per call without searching further, so null can come back while other idle
 * instances remain.
 */
#include "corelib/pool/ObjectPool.h"

namespace qb {

engine::GameObject* ObjectPool::GetPoolObject() {
  if (mObjPool_.empty()) return nullptr;
  engine::GameObject* top = mObjPool_.back().Get();
  mObjPool_.pop_back();
  return top;
}

}  // namespace qb
