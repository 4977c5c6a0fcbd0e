/*
 * Fades from the opacity found when the run starts to a fixed end value.
 */
#include "scene/actions/display/VoFadeTo.h"

#include <stdexcept>

#include "scene/CustomActionExtension.h"

namespace qb {

std::shared_ptr<CustomActionState> VoFadeTo::StartAction(SceneObject target) const {
  return std::make_shared<VoFadeToState>(Self<VoFadeTo>(), target);
}

// The action holds only the end opacity; the start value exists in the run alone.
std::shared_ptr<VoFiniteTimeAction> VoFadeTo::Reverse() {
  throw std::logic_error("VoFadeTo::Reverse is not implemented");
}

VoFadeToState::VoFadeToState(std::shared_ptr<const VoFadeTo> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      fromOpacity_(CustomActionExtension::getOpacity(target)),
      toOpacity_(action->ToOpacity()) {}

void VoFadeToState::Update(float t) {
  // From 0.8 to 0.2, t = 0.25 gives 0.65.
  CustomActionExtension::setOpacity(Target(), fromOpacity_ + (toOpacity_ - fromOpacity_) * t);
}

}  // namespace qb
