#pragma once
#include <cstdint>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/model/Property.h"

namespace qb {

// The level's records of removed balls, fallen balls and wall bounces per shot, read by the
// level controller's mission counters. Filled over the whole level, never cleared.
class GameStatistics {
 public:
  struct Data {
    BallType type = BallType::eNull;
    // eColor for the entry of a ball's second colour, else eBall (none).
    Property cover = Property::eBall;
    IntCoord location = IntCoord::NPOS;
  };

  // The sum of the bounces of every shot.
  int32_t AccumulateBounces() const;

  // One entry per ball the rules removed, and one more per removed colour ball that carried a
  // second colour.
  std::vector<Data> dies;
  // One entry per ball that fell (the falling runner's).
  std::vector<Data> falls;
  // Wall bounces of each shot (the play layer's, when it fires).
  std::vector<int32_t> bounces;
};

}  // namespace qb
