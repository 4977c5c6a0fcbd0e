/*
 * Counts the balls of a decoded level and derives its star thresholds from a given ball count.
 */
#include "board/model/LevelMeta.h"

#include <algorithm>

#include "board/rules/GamePlayConfig.h"

namespace qb {

int32_t LevelMeta::Count(BallType type) const {
  int32_t count = 0;
  for (const auto& row : tiles) {
    count += static_cast<int32_t>(std::count_if(row.begin(), row.end(), [type](const TileVector& v) {
      // Test the pointer first: cells outside the stored grid are null.
      return v && (*v)[Index(Property::eBall)] == ToInt(type);
    }));
  }
  return count;
}

std::vector<int32_t> LevelMeta::Count(std::span<const BallType> types) const {
  std::vector<int32_t> counts;
  counts.reserve(types.size());
  // Results follow the order of `types`, and a repeated type is counted again; each one costs a
  // full pass over the grid.
  for (BallType type : types) counts.push_back(Count(type));
  return counts;
}

int32_t LevelMeta::UsedCells() const {
  int32_t used = 0;
  for (const auto& row : tiles) {
    used += static_cast<int32_t>(std::count_if(row.begin(), row.end(), [](const TileVector& v) { return v && (*v)[Index(Property::eBall)] != 0; }));
  }
  return used;
}

std::array<uint32_t, 3> LevelMeta::ThresholdsFor(int32_t usedCells) const {
  // All weights must be 0 for the stored thresholds to apply; a single 0 among others yields a
  // threshold of 0. A weight of 50 with 40 balls gives about 20 times the ball score.
  if (weights == std::array<uint32_t, 3>{0, 0, 0}) return starThreshold;
  std::array<uint32_t, 3> thresholds{};
  for (size_t i = 0; i < thresholds.size(); ++i) {
    // Single precision in this order, truncated: stored packs rely on the exact rounding.
    float value = static_cast<float>(weights[i]) * 0.01f * static_cast<float>(usedCells) *
                  static_cast<float>(GamePlayConfig::ballWeightScore);
    thresholds[i] = static_cast<uint32_t>(value);
  }
  return thresholds;
}

}  // namespace qb
