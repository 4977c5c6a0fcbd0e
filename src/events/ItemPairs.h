#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "services/record/ItemType.h"

namespace qb {

// A reward: (item, count) pairs in the order they are granted and shown.
using ItemPairs = std::vector<std::pair<ItemType, int32_t>>;

}  // namespace qb
