#pragma once
#include <cstdint>

namespace qb {

// What the group search follows: cells of the searched colour, or cells with a property.
enum class FindMode : int32_t {
  eBall = 0,
  eProperty = 1,
};

}  // namespace qb
