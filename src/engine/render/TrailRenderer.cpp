/*
 * Keeps timestamped positions, oldest first, and returns them newest first behind the object's
 * present position. LateUpdate ages and extends the list; WorldPoints just reads it.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  double now = Time::time();
  // Ageing comes before the emitting check, so a trail that stopped emitting still fades out.
  points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time > time_; }),
                points_.end());
  if (!emitting_) return;
  Vec3 here = transform()->position();
  if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance_)
    points_.push_back({here, now});
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
  std::vector<Vec3> out;
  out.reserve(points_.size() + 1);
  Vec3 head = transform()->position();
  out.push_back(head);
  // A point recorded where the object still stands equals the head and would give a segment of no
  // length.
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    if (!(it == points_.rbegin() && it->position == head)) out.push_back(it->position);
  return out;
}

void TrailRenderer::Deserialize(const Fields& fields) {
  StripRenderer::Deserialize(fields);
  fields.Read("time", time_);
  fields.Read("minVertexDistance", minVertexDistance_);
  fields.Read("emitting", emitting_);
}

}  // namespace engine
