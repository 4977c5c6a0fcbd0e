#pragma once
#include <vector>

#include "LevelSource.h"
#include "board/model/LevelMeta.h"

namespace qb::levelpack {

// Turns a pack source into its levels: ids 1 to the pack size, each hand-made or generated,
// every one checked. Throws std::runtime_error listing the broken rules of the first bad level.
class PackBuilder {
 public:
  static std::vector<LevelMeta> Levels(const PackSource& source);
};

}  // namespace qb::levelpack
