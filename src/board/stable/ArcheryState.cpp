#include "board/stable/ArcheryState.h"

namespace qb {

namespace {
constexpr int32_t kClockwiseFirst = ToInt(BallType::eArcheryLeftClockwise);
constexpr int32_t kAnticlockwiseFirst = ToInt(BallType::eArcheryLeftAnticlockwise);
constexpr int32_t kDirections = 4;

// Clockwise archers point one direction on, anticlockwise ones one back; the four directions
// of each family wrap around.
BallType Turned(BallType type) {
  int32_t t = ToInt(type);
  if (t >= kClockwiseFirst && t < kClockwiseFirst + kDirections) {
    return ToBallType(kClockwiseFirst + (t - kClockwiseFirst + 1) % kDirections);
  }
  if (t >= kAnticlockwiseFirst && t < kAnticlockwiseFirst + kDirections) {
    return ToBallType(kAnticlockwiseFirst + (t - kAnticlockwiseFirst + kDirections - 1) % kDirections);
  }
  return BallType::eNull;
}
}  // namespace

void ArcheryState::Run() { Active(); }

void ArcheryState::Active() { TurnBalls(Turned, &ITileNode::Spin); }

}  // namespace qb
