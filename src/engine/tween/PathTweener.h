#pragma once
#include <vector>

#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweener.h"

namespace engine {

// A position tween along a path from the position at the start through waypoints (offsets
// from that position when relative), at constant speed. An incremental loop goes on from the
// path's end.
class PathTweener final : public Tweener<Vec3> {
 public:
  PathTweener(const Object* target, Getter get, Setter set, std::vector<Vec3> waypoints, float duration, PathType type,
              int resolution);

  const TweenPath& path() const { return path_; }

 protected:
  void Capture() override;
  void Apply(float eased, int increments) override;

 private:
  std::vector<Vec3> waypoints_;
  PathType type_;
  int resolution_;
  TweenPath path_;
};

}  // namespace engine
