/*
 * Hands out property ids from one table guarded by a mutex.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <mutex>
#include <unordered_map>

namespace engine {

int MaterialPropertyBlock::PropertyToID(std::string_view name) {
  static std::mutex lock;
  static std::unordered_map<std::string, int> ids;
  std::lock_guard<std::mutex> guard(lock);
  // The size is read before the insertion, so ids start at 1.
  auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
  return it->second;
}

}  // namespace engine
