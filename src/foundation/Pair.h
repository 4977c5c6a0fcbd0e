#pragma once
#include <utility>

namespace qb {

// A key/value pair with public fields, used for (kind, flag), (kind, count) and (object, object)
// couples across the game.
template <class TKey, class TValue>
class Pair {
 public:
  Pair() = default;
  Pair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

  TKey Key{};
  TValue Value{};
};

}  // namespace qb
