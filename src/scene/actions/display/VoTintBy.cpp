/*
 * Shifts a colour by deltas, measured from the colour found when the run starts.
 */
#include "scene/actions/display/VoTintBy.h"

#include "scene/CustomActionExtension.h"

namespace qb {

std::shared_ptr<CustomActionState> VoTintBy::StartAction(SceneObject target) const {
  return std::make_shared<VoTintByState>(Self<VoTintBy>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoTintBy::Reverse() {
  return std::make_shared<VoTintBy>(Duration(), -deltaR_, -deltaG_, -deltaB_);
}

VoTintByState::VoTintByState(std::shared_ptr<const VoTintBy> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      delta_(action->DeltaR(), action->DeltaG(), action->DeltaB()),
      from_(CustomActionExtension::getColor(target)) {}

void VoTintByState::Update(float t) {
  // Computed from the start colour each time, so nothing accumulates: red 0.2 with delta 0.5 is
  // 0.45 at t = 0.5. The sums are not clamped here.
  CustomActionExtension::setColor(Target(),
                                  {from_.r + delta_.r * t, from_.g + delta_.g * t, from_.b + delta_.b * t, 1});
}

}  // namespace qb
