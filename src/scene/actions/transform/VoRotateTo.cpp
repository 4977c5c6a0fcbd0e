/*
 * Blends the local rotation from the one found at the start to the target rotation.
 */
#include "scene/actions/transform/VoRotateTo.h"

#include <stdexcept>

namespace qb {

std::shared_ptr<CustomActionState> VoRotateTo::StartAction(SceneObject target) const {
  return std::make_shared<VoRotateToState>(Self<VoRotateTo>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoRotateTo::Reverse() {
  throw std::logic_error("VoRotateTo::Reverse is not implemented");
}

VoRotateToState::VoRotateToState(std::shared_ptr<const VoRotateTo> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), toAngle_(action->TargetQuaternion()) {
  // Read once, so each update blends between the same two rotations and t alone decides the
  // result; blending from the current rotation instead would compound from one update to the next.
  if (engine::Transform* transform = LiveTransform()) fromAngle_ = transform->localRotation();
}

void VoRotateToState::Update(float t) {
  if (engine::Transform* transform = LiveTransform())
    transform->SetLocalRotation(engine::Quat::Lerp(fromAngle_, toAngle_, t));
}

}  // namespace qb
