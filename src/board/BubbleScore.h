#pragma once
#include <cstdint>

namespace qb {

// The points of one ball. The rules only pass the cause and combo along; the piece views pay
// these when a ball dies or falls.
struct BubbleScore {
  static constexpr int32_t BreakBall = 10;
  static constexpr int32_t BreakBallBySpecial = 20;
  static constexpr int32_t DropBall = 20;
  static constexpr int32_t RestBall = 300;
};

}  // namespace qb
