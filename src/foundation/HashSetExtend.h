#pragma once
#include "foundation/HashSet.h"

#include <vector>

namespace qb {

// Set operations in the sets' slot order, which the board rules rely on.
class HashSetExtend {
 public:
  template <class T, class H, class E>
  static bool Empty(const HashSet<T, H, E>& set) {
    return set.empty();
  }

  // The first element in iteration order, or T's default (0, the cell (0, 0), none) when empty.
  template <class T, class H, class E>
  static T Begin(const HashSet<T, H, E>& set) {
    return set.empty() ? T{} : *set.begin();
  }

  template <class T, class H, class E>
  static HashSet<T, H, E> Clone(const HashSet<T, H, E>& set) {
    return HashSet<T, H, E>(set.begin(), set.end());
  }

  template <class T, class H, class E>
  static void Insert(HashSet<T, H, E>& set, const HashSet<T, H, E>& from) {
    set.insert(from.begin(), from.end());
  }
  template <class T, class H, class E>
  static void Insert(HashSet<T, H, E>& set, const std::vector<T>& from) {
    set.insert(from.begin(), from.end());
  }
};

}  // namespace qb
