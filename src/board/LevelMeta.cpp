/*
 * Counts how many tiles hold a ball of a given type, scanning the whole grid once per requested
 * type; a type listed twice gets two equal entries.
 */
#include "board/LevelMeta.h"

#include <algorithm>

namespace qb {

int32_t LevelMeta::Count(BallType type) const {
  int32_t count = 0;
  for (const auto& row : tiles) {
    // A null tile vector counts as no ball, and is tested before the property is read.
    count += static_cast<int32_t>(std::count_if(row.begin(), row.end(), [type](const TileVector& v) {
      return v && (*v)[Index(Property::eBall)] == ToInt(type);
    }));
  }
  return count;
}

std::vector<int32_t> LevelMeta::Count(std::span<const BallType> types) const {
  std::vector<int32_t> counts;
  counts.reserve(types.size());
  for (BallType type : types) counts.push_back(Count(type));
  return counts;
}

}  // namespace qb
