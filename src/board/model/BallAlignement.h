#pragma once
#include <cstdint>

namespace qb {

// Direction flags between neighbouring cells. Values are bit flags so that a set of directions
// fits one value; a single step always uses exactly one side flag (or kCenter).
enum class BallAlignement : int32_t {
  kNone = 0,
  kCenter = 1,
  kLeft = 2,
  kLeftTop = 4,
  kRightTop = 8,
  kRight = 16,
  kRightBottom = 32,
  kLeftBottom = 64,
};

constexpr BallAlignement operator|(BallAlignement a, BallAlignement b) {
  return static_cast<BallAlignement>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr BallAlignement operator&(BallAlignement a, BallAlignement b) {
  return static_cast<BallAlignement>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

}  // namespace qb
