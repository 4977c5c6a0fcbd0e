/*
 * Makes runs of a zero-length action; the reverse is a plain instant, so a derived instant loses
 * its effect when reversed unless it overrides Reverse.
 */
#include "scene/actions/CustomActionInstant.h"

namespace qb {

std::shared_ptr<CustomActionState> CustomActionInstant::StartAction(SceneObject target) const {
  return std::make_shared<CustomActionInstantState>(Self<CustomActionInstant>(), target);
}

std::shared_ptr<VoFiniteTimeAction> CustomActionInstant::Reverse() { return std::make_shared<CustomActionInstant>(); }

}  // namespace qb
