/*
 * Runs the hops: each update takes the point on the straight line at t and lifts its y by a
 * parabola that restarts with each jump.
 */
#include "scene/actions/move/VoJumpBy.h"

#include <cmath>

#include "scene/actions/move/StackedMove.h"

namespace qb {

std::shared_ptr<CustomActionState> VoJumpBy::StartAction(SceneObject target) const {
  return std::make_shared<VoJumpByState>(Self<VoJumpBy>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoJumpBy::Reverse() {
  return std::make_shared<VoJumpBy>(Duration(), -position_, height_, jumps_);
}

VoJumpByState::VoJumpByState(std::shared_ptr<const VoJumpBy> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      delta_(action->Position()),
      height_(action->Height()),
      jumps_(action->Jumps()) {
  // Anchor and last written position start equal, so the first step sees no outside movement
  // unless something moves the object in between.
  if (engine::Transform* transform = LiveTransform()) startPosition_ = p_ = transform->localPosition();
}

void VoJumpByState::Update(float t) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  // The share of the current jump that has run. At t 1 it is 0, so the path ends on the line with
  // no lift; with 0 jumps it stays 0 and the move is straight.
  float f = std::fmod(static_cast<float>(jumps_) * t, 1.0f);
  detail::StepStacked(*transform, startPosition_, p_, [&](engine::Vec3 start) {
    engine::Vec3 p = start + delta_ * t;
    // The factor 4 makes the peak equal height_: 2 jumps at t 0.25 give f 0.5, and 4 * 0.5 * 0.5
    // is 1.
    p.y += height_ * 4 * f * (1 - f);
    return p;
  });
}

}  // namespace qb
