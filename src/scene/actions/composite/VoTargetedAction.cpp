/*
 * Redirects a timed action to a fixed object while the wrapper keeps its place and duration in the
 * surrounding composite.
 */
#include "scene/actions/composite/VoTargetedAction.h"

#include <utility>

namespace qb {

// The base is initialised before the members, so the duration is read before action is moved away.
VoTargetedAction::VoTargetedAction(SceneObject target, std::shared_ptr<VoFiniteTimeAction> action)
    : VoFiniteTimeAction(action->Duration()), targetedAction_(std::move(action)), forcedTarget_(target) {}

std::shared_ptr<CustomActionState> VoTargetedAction::StartAction(SceneObject target) const {
  return std::make_shared<VoTargetedActionState>(Self<VoTargetedAction>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoTargetedAction::Reverse() {
  auto inner = targetedAction_->Reverse();
  return inner ? std::make_shared<VoTargetedAction>(forcedTarget_, std::move(inner)) : nullptr;
}

// The target passed in reaches only the base; the inner run gets ForcedTarget.
VoTargetedActionState::VoTargetedActionState(std::shared_ptr<const VoTargetedAction> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      actionState_(action->TargetedAction()->StartTimedAction(action->ForcedTarget())) {}

}  // namespace qb
