#pragma once
#include <string_view>

#include "GeneratorTuning.h"
#include "board/model/LevelMeta.h"

namespace qb::levelpack {

// Makes the levels of a pack that its source does not give by hand. The same profile, id and
// pack size always give the same level (the generator's own seeded stream, nothing else).
class LevelGenerator {
 public:
  static const PackProfile* FindProfile(std::string_view name);
  static LevelMeta Generate(const PackProfile& profile, int id, int count);
};

}  // namespace qb::levelpack
