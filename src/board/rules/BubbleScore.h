#pragma once
#include <cstdint>

#include "board/model/BallDeleteType.h"
#include "board/model/BallType.h"

namespace qb {

// The points of one ball. The rules only pass the cause and combo along; the piece views pay
// these when a ball dies or falls.
struct BubbleScore {
  static constexpr int32_t BreakBall = 10;
  static constexpr int32_t BreakBallBySpecial = 20;
  static constexpr int32_t DropBall = 20;
  static constexpr int32_t RestBall = 300;

  // What a ball's death pays: a colour or mirror ball matched BreakBall, a matched crystal
  // nothing, a ball of the win's fireworks RestBall, any other removal BreakBallBySpecial.
  static int32_t ForDeath(BallType kind, BallDeleteType cause);
};

}  // namespace qb
