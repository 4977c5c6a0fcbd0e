#pragma once
#include "foundation/Dictionary.h"

#include <utility>

namespace qb {

class DictionaryExtend {
 public:
  template <class K, class V, class H, class E>
  static bool Empty(const Dictionary<K, V, H, E>& map) {
    return map.empty();
  }

  // The first entry in iteration order, or the default key with the default value when empty.
  template <class K, class V, class H, class E>
  static std::pair<K, V> Begin(const Dictionary<K, V, H, E>& map) {
    if (map.empty()) return {K{}, V{}};
    const auto& entry = *map.begin();
    return {entry.first, entry.second};
  }
};

}  // namespace qb
