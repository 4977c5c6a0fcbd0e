#pragma once
#include <cstdint>

namespace qb::PelKit {

// How far a bent flight's control point turns away from the straight line: an angle in
// [MinAngle, MaxAngle) degrees and a distance of [MinDistRatio, MaxDistRatio] times the flight's
// length (a negative ratio bends to the other side of the start).
struct BesizeControlConfig {
  BesizeControlConfig(int32_t minAngle, int32_t maxAngle, float minDistRatio, float maxDistRatio)
      : MinAngle(minAngle), MaxAngle(maxAngle), MinDistRatio(minDistRatio), MaxDistRatio(maxDistRatio) {}

  int32_t MinAngle;
  int32_t MaxAngle;
  float MinDistRatio;
  float MaxDistRatio;
};

}  // namespace qb::PelKit
