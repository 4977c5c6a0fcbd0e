/*
 * Holds one lazily made result array per query type for reuse between physics queries, and turns
 * byte counts into short size texts.
 */
#include "corelib/ext/GlobleUtil.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"

namespace qb {

namespace {
template <class T>
std::vector<T>* SharedArray(std::unique_ptr<std::vector<T>>& shared, int newSize, bool forceNew) {
  // A size of 0 or less only fetches the current array. Replacing it destroys the old one, so
  // pointers from earlier calls must not be kept.
  if (newSize > 0 && (forceNew || !shared || shared->size() < static_cast<size_t>(newSize)))
    shared = std::make_unique<std::vector<T>>(static_cast<size_t>(newSize));
  return shared.get();
}
}  // namespace

std::vector<engine::RaycastHit2D>* GlobleUtil::GetGlobleRaycastHit2DArray(int newSize, bool forceNew) {
  static std::unique_ptr<std::vector<engine::RaycastHit2D>> shared;
  return SharedArray(shared, newSize, forceNew);
}

std::vector<engine::Collider2D*>* GlobleUtil::GetGlobleCollider2DArray(int newSize, bool forceNew) {
  static std::unique_ptr<std::vector<engine::Collider2D*>> shared;
  return SharedArray(shared, newSize, forceNew);
}

std::string GlobleUtil::FormatFileSize(int64_t size) {
  double value = static_cast<double>(size);
  size_t step = 0;
  // The second condition stops at the last unit. Rounding comes after the loop, so 1048575 bytes,
  // just under 1024 K, is written "1024K" and not "1M".
  while (value >= 1024 && step + 1 < _units.size()) {
    value /= 1024;
    ++step;
  }
  if (value >= 1024) engine::Log::Error("GlobleUtil::FormatFileSize: {} bytes is beyond the largest unit", size);
  // nearbyint rounds in the default mode, to nearest with ties to even.
  return fmt::format("{}{}", static_cast<int64_t>(std::nearbyint(value)), _units[step]);
}

}  // namespace qb
