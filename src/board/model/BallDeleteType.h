#pragma once
#include <cstdint>

namespace qb {

// The cause of a removal, carried by board action records and piece-view arguments.
enum class BallDeleteType : int32_t {
  eNone = 0,
  eByCollision = 1,
  eByMatching = 2,
  eByBomb = 3,
  eByFall = 4,
  eByLightning = 5,
  eByBigBomb = 6,
  eByPropLightning = 7,
  eByFlame = 8,
  eByBlackHole = 9,
  eByFreeBomb = 10,
  eByFreeFlame = 11,
  eByLava = 12,
  eByHorizontalBomb = 13,
  eByBigCoin = 14,
  eByArchery = 15,
  eByRest = 16,
};

}  // namespace qb
