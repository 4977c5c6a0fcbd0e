/*
 * Makes the inert run of the placeholder; its reverse is another placeholder, so a pair holding
 * one can still be reversed.
 */
#include "scene/actions/composite/PelExtraAction.h"

namespace qb {

std::shared_ptr<CustomActionState> PelExtraAction::StartAction(SceneObject target) const {
  return std::make_shared<PelExtraActionState>(Self<PelExtraAction>(), target);
}

std::shared_ptr<VoFiniteTimeAction> PelExtraAction::Reverse() { return std::make_shared<PelExtraAction>(); }

}  // namespace qb
