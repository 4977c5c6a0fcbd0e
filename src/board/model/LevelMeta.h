#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/LevelType.h"
#include "board/model/Property.h"

namespace qb {

// One decoded level. Cell vectors are shared with the pack's key table (every cell of every
// level with the same key points at one vector), so they are read-only; the board copies them.
class LevelMeta {
 public:
  static constexpr int MAX_ROW = 100;
  static constexpr int MAX_COL = 11;
  using TileVector = std::shared_ptr<const PropertyVector>;
  // Two points [x, y] = [column, row]; group i (0-based) is serial id i + 1 on the board.
  using SerialGroup = std::array<std::array<int32_t, 2>, 2>;

  // Cells of the whole grid (odd rows' column 10 included) whose ball type is `type`.
  int32_t Count(BallType type) const;
  std::vector<int32_t> Count(std::span<const BallType> types) const;
  std::vector<int32_t> Count(std::initializer_list<BallType> types) const { return Count(std::span(types.begin(), types.size())); }
  // Cells that hold a ball of any kind.
  int32_t UsedCells() const;
  // The star thresholds a level with `usedCells` balls gets from its weights (percent of the
  // board's ball score); the stored thresholds when every weight is 0.
  std::array<uint32_t, 3> ThresholdsFor(int32_t usedCells) const;

  LevelType levelType = LevelType::eNormal;
  uint32_t version = 0;
  uint32_t remainingbubble = 0;
  std::array<uint32_t, 3> starThreshold{0, 0, 0};
  std::array<uint32_t, 3> weights{50, 80, 100};
  std::vector<uint32_t> magazine;
  std::array<uint16_t, 6> isOpenBallRandom{};
  int32_t mapline_count = 0;
  uint32_t levelDiff = 0;
  uint32_t levelDiffStars = 0;
  bool isOpenDoubleRand = false;
  uint64_t teachID = 0;
  std::vector<SerialGroup> serials;
  // Absent (null) for a cell outside the stored grid.
  std::array<std::array<TileVector, MAX_COL>, MAX_ROW> tiles{};
};

}  // namespace qb
