/*
 * Moves a Vec3 along a TweenPath that is rebuilt from the current value at each capture.
 */
#include "engine/tween/PathTweener.h"

namespace engine {

PathTweener::PathTweener(const Object* target, Getter get, Setter set, std::vector<Vec3> waypoints, float duration,
                         PathType type, int resolution)
    : Tweener<Vec3>(target, std::move(get), std::move(set), duration),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {}

void PathTweener::Capture() {
  Vec3 start = Read();
  // Works on a copy, so waypoints_ keeps its offsets and a later capture adds the new start only
  // once.
  std::vector<Vec3> waypoints = waypoints_;
  if (relative())
    for (Vec3& point : waypoints) point += start;
  path_ = TweenPath(type_, start, waypoints, resolution_);
}

void PathTweener::Apply(float eased, int increments) {
  // Each increment shifts the path by its start-to-end distance.
  Write(path_.PointAt(eased) + (path_.End() - path_.Start()) * static_cast<float>(increments));
}

}  // namespace engine
