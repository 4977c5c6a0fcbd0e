#include "scene/actions/move/VoMoveBy.h"

namespace qb {

std::shared_ptr<CustomActionState> VoMoveBy::StartAction(SceneObject target) const {
  return std::make_shared<VoMoveByState>(Self<VoMoveBy>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoMoveBy::Reverse() {
  return std::make_shared<VoMoveBy>(Duration(), -positionDelta_);
}

VoMoveByState::VoMoveByState(std::shared_ptr<const VoMoveBy> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), positionDelta_(action->PositionDelta()) {
  if (engine::Transform* transform = LiveTransform()) startPosition_ = previousPosition_ = transform->localPosition();
}

void VoMoveByState::Update(float t) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  // Stacking: whatever moved the object since the last write shifts the anchor too.
  startPosition_ += transform->localPosition() - previousPosition_;
  previousPosition_ = startPosition_ + positionDelta_ * t;
  transform->SetLocalPosition(previousPosition_);
}

}  // namespace qb
