/*
 * Reuses the hop of VoJumpByState and changes only the displacement it follows.
 */
#include "scene/actions/move/VoJumpTo.h"

namespace qb {

std::shared_ptr<CustomActionState> VoJumpTo::StartAction(SceneObject target) const {
  return std::make_shared<VoJumpToState>(Self<VoJumpTo>(), target);
}

VoJumpToState::VoJumpToState(std::shared_ptr<const VoJumpTo> action, SceneObject target)
    : VoJumpByState(action, target) {
  // The base constructor has stored the end position here and read the start, so this must run
  // after it: start x 1 and end x 5 give 4.
  delta_ = action->Position() - startPosition_;
}

}  // namespace qb
