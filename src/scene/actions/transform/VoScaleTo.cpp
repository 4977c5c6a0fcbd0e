/*
 * Runs a scale change towards a fixed end scale. StartAction builds the state, whose constructor
 * records the start scale and the difference to the end scale; each Update then writes the start
 * plus that difference times t.
 */
#include "scene/actions/transform/VoScaleTo.h"

#include <stdexcept>

namespace qb {

std::shared_ptr<CustomActionState> VoScaleTo::StartAction(SceneObject target) const {
  return std::make_shared<VoScaleToState>(Self<VoScaleTo>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoScaleTo::Reverse() {
  throw std::logic_error("VoScaleTo::Reverse is not implemented");
}

VoScaleToState::VoScaleToState(std::shared_ptr<const VoScaleTo> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      endScale_(action->EndScaleX(), action->EndScaleY(), action->EndScaleZ()) {
  // The start is read once, so a run from 1 to 3 writes 2 at t = 0.5 whatever the scale has become
  // meanwhile.
  if (engine::Transform* transform = LiveTransform()) startScale_ = transform->localScale();
  delta_ = endScale_ - startScale_;
}

void VoScaleToState::Update(float t) {
  if (engine::Transform* transform = LiveTransform()) transform->SetLocalScale(startScale_ + delta_ * t);
}

}  // namespace qb
