/*
 * Adds a growing share of the given angles to the world euler angles read once at the start; other
 * turns made during the run are overwritten.
 */
#include "scene/actions/transform/VoRotateBy.h"

namespace qb {

std::shared_ptr<CustomActionState> VoRotateBy::StartAction(SceneObject target) const {
  return std::make_shared<VoRotateByState>(Self<VoRotateBy>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoRotateBy::Reverse() {
  // The new action reads its own start angles when it is started, so it turns back from wherever
  // the object then is.
  return std::make_shared<VoRotateBy>(Duration(), -angle_.x, -angle_.y, -angle_.z);
}

VoRotateByState::VoRotateByState(std::shared_ptr<const VoRotateBy> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), angle_(action->AngleX(), action->AngleY(), action->AngleZ()) {
  if (engine::Transform* transform = LiveTransform()) startAngle_ = transform->eulerAngles();
}

void VoRotateByState::Update(float t) {
  // The sum is not wrapped: from 350 by 20 it ends on 370, the same facing as 10.
  if (engine::Transform* transform = LiveTransform()) transform->SetEulerAngles(startAngle_ + angle_ * t);
}

}  // namespace qb
