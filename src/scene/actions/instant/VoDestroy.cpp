/*
 * Destroys the target's object from the update, not when the run is created.
 */
#include "scene/actions/instant/VoDestroy.h"

namespace qb {

std::shared_ptr<CustomActionState> VoDestroy::StartAction(SceneObject target) const {
  return std::make_shared<VoDestroyState>(Self<VoDestroy>(), target);
}

// A destruction cannot be undone, so the reverse destroys as well.
std::shared_ptr<VoFiniteTimeAction> VoDestroy::Reverse() { return std::make_shared<VoDestroy>(delayTime_); }

VoDestroyState::VoDestroyState(std::shared_ptr<const VoDestroy> action, SceneObject target)
    : CustomActionInstantState(action, target), delayTime_(action->DelayTime()) {}

void VoDestroyState::Update(float /*t*/) {
  // Does nothing when there is no live target.
  if (engine::GameObject* object = LiveTarget()) engine::Destroy(object);
}

}  // namespace qb
