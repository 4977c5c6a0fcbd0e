/*
 * Blends a target's colour from the one found when the run starts to a fixed end colour.
 */
#include "scene/actions/display/VoTintTo.h"

#include <stdexcept>

#include "scene/CustomActionExtension.h"

namespace qb {

std::shared_ptr<CustomActionState> VoTintTo::StartAction(SceneObject target) const {
  return std::make_shared<VoTintToState>(Self<VoTintTo>(), target);
}

// The action knows only the end colour; the start colour is held by the run.
std::shared_ptr<VoFiniteTimeAction> VoTintTo::Reverse() {
  throw std::logic_error("VoTintTo::Reverse is not implemented");
}

VoTintToState::VoTintToState(std::shared_ptr<const VoTintTo> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      colorFrom_(CustomActionExtension::getColor(target)),
      colorTo_(action->ColorTo()) {}

void VoTintToState::Update(float t) {
  engine::Color c = colorFrom_ + (colorTo_ - colorFrom_) * t;
  // The blended alpha is discarded and 1 is written.
  CustomActionExtension::setColor(Target(), {c.r, c.g, c.b, 1});
}

}  // namespace qb
