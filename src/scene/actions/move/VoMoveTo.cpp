/*
 * Runs a straight move between two fixed points, in local or world space, without reading the
 * object's position again after the start.
 */
#include "scene/actions/move/VoMoveTo.h"

namespace qb {

std::shared_ptr<CustomActionState> VoMoveTo::StartAction(SceneObject target) const {
  return std::make_shared<VoMoveToState>(Self<VoMoveTo>(), target);
}

VoMoveToState::VoMoveToState(std::shared_ptr<const VoMoveTo> action, SceneObject target)
    : VoMoveByState(action, target), isWorld_(action->IsWorld()) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  // Replaces the local start read by the base constructor, and must come before the displacement,
  // so that start and end are measured in the same space.
  startPosition_ = isWorld_ ? transform->position() : transform->localPosition();
  positionDelta_ = action->PositionEnd() - startPosition_;
}

void VoMoveToState::Update(float t) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  // Other moves of the object are overwritten here; at t 1 the start cancels out and the end
  // position remains.
  previousPosition_ = startPosition_ + positionDelta_ * t;
  if (isWorld_) {
    transform->SetPosition(previousPosition_);
  } else {
    transform->SetLocalPosition(previousPosition_);
  }
}

}  // namespace qb
