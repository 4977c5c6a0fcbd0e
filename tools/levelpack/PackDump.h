#pragma once
#include <nlohmann/json.hpp>

#include "board/pack/LevelLoad.h"

namespace qb::levelpack {

// Any pack, read by the game's own reader, as JSON: the pack's version and level count, then
// per level its table bytes and record fields with the grid as rows of cell codes (the source
// notation), or the reader's error for a level it cannot decode.
class PackDump {
 public:
  static nlohmann::ordered_json ToJson(LevelLoad& pack);
};

}  // namespace qb::levelpack
