#pragma once
#include <vector>

#include "engine/render/StripRenderer.h"

namespace engine {

// A fading strip behind a moving object: a point is recorded after each frame in which the
// object moved at least minVertexDistance, and points older than time seconds (game time) are
// dropped. The strip starts at the object and ends at the oldest point.
class TrailRenderer : public StripRenderer {
 public:
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  // Forgets every recorded point.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  // Fields of StripRenderer, and "time", "minVertexDistance", "emitting".
  void Deserialize(const Fields& fields) override;

 protected:
  void LateUpdate() override;
  std::vector<Vec3> WorldPoints() const override;

 private:
  struct Point {
    Vec3 position;
    double time;
  };
  float time_ = 1.0f, minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  std::vector<Point> points_;  // oldest first
};

}  // namespace engine
