/*
 * Destroys the target's object from the update, so merely starting the run leaves it alone.
 */
#include "scene/actions/instant/VoRemoveSelf.h"

namespace qb {

std::shared_ptr<CustomActionState> VoRemoveSelf::StartAction(SceneObject target) const {
  return std::make_shared<VoRemoveSelfState>(Self<VoRemoveSelf>(), target);
}

// Removes the object too, since a removal cannot be undone; only the flag carries over.
std::shared_ptr<VoFiniteTimeAction> VoRemoveSelf::Reverse() { return std::make_shared<VoRemoveSelf>(isNeedCleanUp_); }

VoRemoveSelfState::VoRemoveSelfState(std::shared_ptr<const VoRemoveSelf> action, SceneObject target)
    : CustomActionInstantState(action, target), isNeedCleanUp_(action->IsNeedCleanUp()) {}

void VoRemoveSelfState::Update(float /*t*/) {
  if (engine::GameObject* object = LiveTarget()) engine::Destroy(object);
}

}  // namespace qb
