/*
 * Flattens a path into a polyline with the running length at each point, then finds a point by
 * distance walked. The constructor does the sampling once; PointAt only searches the lengths, so
 * equal steps of progress cover equal distances however unevenly the points lie.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
Vec3 Bezier(Vec3 p0, Vec3 c0, Vec3 c1, Vec3 p1, float t) {
  float u = 1 - t;
  return p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t);
}
}  // namespace

TweenPath::TweenPath(PathType type, Vec3 start, const std::vector<Vec3>& waypoints, int resolution) {
  points_.push_back(start);
  if (type == PathType::Linear) {
    points_.insert(points_.end(), waypoints.begin(), waypoints.end());
  } else {
    if (waypoints.size() % 3 != 0)
      Log::Error("A Bezier path takes waypoints in threes; the last {} are dropped", waypoints.size() % 3);
    int samples = std::max(1, resolution);
    // Each three starts where the previous one ended. Its end waypoint comes first in the list but
    // last in the curve, hence the index order below; two threes at resolution 10 give 21 points
    // with the start.
    for (size_t i = 0; i + 2 < waypoints.size(); i += 3) {
      Vec3 from = points_.back();
      for (int s = 1; s <= samples; ++s)
        points_.push_back(Bezier(from, waypoints[i + 1], waypoints[i + 2], waypoints[i], static_cast<float>(s) / samples));
    }
  }
  lengths_.reserve(points_.size());
  lengths_.push_back(0);
  for (size_t i = 1; i < points_.size(); ++i) lengths_.push_back(lengths_.back() + Vec3::Distance(points_[i - 1], points_[i]));
}

Vec3 TweenPath::PointAt(float progress) const {
  if (points_.empty()) return {};
  float total = Length();
  // A path without length has nothing to divide by, but still gives its end at progress 1.
  if (total <= 0 || progress <= 0) return progress >= 1 ? points_.back() : points_.front();
  if (progress >= 1) return points_.back();
  float distance = total * progress;
  // The first point at or beyond the distance ends the segment that holds it.
  size_t end = static_cast<size_t>(std::lower_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin());
  // Lengths 0, 3, 4 at progress 0.5 give distance 2: end is 1 and t is 2/3 of the first segment.
  // The clamp keeps end - 1 valid.
  end = std::clamp<size_t>(end, 1, points_.size() - 1);
  float span = lengths_[end] - lengths_[end - 1];
  float t = span > 0 ? (distance - lengths_[end - 1]) / span : 1;
  return Vec3::Lerp(points_[end - 1], points_[end], t);
}

}  // namespace engine
