#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenKinds.h"

namespace engine {

// A path from a start point through waypoints, walked at constant speed. Linear paths run
// straight from point to point; cubic Bezier waypoints go in threes (the segment's end, the
// control point near its start, the control point near its end), each segment sampled at
// `resolution` points (a trailing incomplete three is dropped, logged).
class TweenPath {
 public:
  TweenPath() = default;
  TweenPath(PathType type, Vec3 start, const std::vector<Vec3>& waypoints, int resolution);

  // The point after this fraction of the path's length (clamped to its ends).
  Vec3 PointAt(float progress) const;
  float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  Vec3 Start() const { return points_.empty() ? Vec3{} : points_.front(); }
  Vec3 End() const { return points_.empty() ? Vec3{} : points_.back(); }

 private:
  std::vector<Vec3> points_;    // the polyline walked
  std::vector<float> lengths_;  // length from the start to each point
};

}  // namespace engine
