/*
 * Moves the target along a curve of offsets from its start, letting StepStacked carry the anchor
 * along with outside moves.
 */
#include "scene/actions/move/PelBezierBy.h"

#include "scene/actions/move/StackedMove.h"

namespace qb {

std::shared_ptr<CustomActionState> PelBezierBy::StartAction(SceneObject target) const {
  return std::make_shared<PelBezierByState>(Self<PelBezierBy>(), target);
}

// The old end becomes the new origin and the control points swap. On one axis, offsets 2, 6 and 10
// become -4, -8 and -10.
std::shared_ptr<VoFiniteTimeAction> PelBezierBy::Reverse() {
  const PelBezierConfig& c = bezierConfig_;
  return std::make_shared<PelBezierBy>(
      Duration(), PelBezierConfig{c.ControlPoint2 - c.EndPosition, c.ControlPoint1 - c.EndPosition, -c.EndPosition});
}

PelBezierByState::PelBezierByState(std::shared_ptr<const PelBezierBy> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), bezierConfig_(action->BezierConfig()) {
  // Both start equal, so the first update sees only movement made since this point.
  if (engine::Transform* transform = LiveTransform()) startPosition_ = previousPosition_ = transform->localPosition();
}

void PelBezierByState::Update(float t) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  float u = 1 - t;
  const PelBezierConfig& c = bezierConfig_;
  detail::StepStacked(*transform, startPosition_, previousPosition_, [&](engine::Vec3 start) {
    // The start needs no weight because the points are offsets from it. At t = 0.5 the weights are
    // 0.375, 0.375 and 0.125.
    return start + c.ControlPoint1 * (3 * u * u * t) + c.ControlPoint2 * (3 * u * t * t) + c.EndPosition * (t * t * t);
  });
}

}  // namespace qb
