/*
 * Turns scale factors into the displacement that the inherited scaling run works with.
 */
#include "scene/actions/transform/VoScaleBy.h"

namespace qb {

std::shared_ptr<CustomActionState> VoScaleBy::StartAction(SceneObject target) const {
  return std::make_shared<VoScaleByState>(Self<VoScaleBy>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoScaleBy::Reverse() {
  // A factor of 4 is undone by 0.25 on the same axis.
  return std::make_shared<VoScaleBy>(Duration(), 1 / EndScaleX(), 1 / EndScaleY(), 1 / EndScaleZ());
}

VoScaleByState::VoScaleByState(std::shared_ptr<const VoScaleBy> action, SceneObject target)
    : VoScaleToState(action, target) {
  // Here endScale_ holds factors, so the base's fields must be filled first: start 2 and factor 3
  // give 6 - 2 = 4.
  delta_ = engine::Vec3::Scale(startScale_, endScale_) - startScale_;
}

}  // namespace qb
