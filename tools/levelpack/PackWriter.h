#pragma once
#include <cstdint>
#include <vector>

#include "board/model/LevelMeta.h"

namespace qb::levelpack {

// Writes levels as a "ZELVER" pack of version 5: the two per-level byte tables, the key table
// and one record of version 7 per level, each a zlib block. Keys number the distinct cell
// vectors of the whole pack in first-met order; key 0 is the empty cell.
class PackWriter {
 public:
  static constexpr uint16_t kPackVersion = 5;
  static constexpr uint32_t kRecordVersion = 7;

  // Levels in id order (level 1 first). The grid of each is its first mapline_count rows of 11
  // cells; stored thresholds are those the reader derives from the weights (unless all three
  // weights are 0, when the level's own thresholds are stored and kept).
  static std::vector<uint8_t> Write(const std::vector<LevelMeta>& levels);
};

}  // namespace qb::levelpack
