/*
 * Starts the wrapped action's run along with the wrapper, on the same target. The wrapper counts
 * the time, and the inner run is only updated, so an action that advances by Step alone stays idle
 * in it.
 */
#include "scene/actions/composite/VoReverseTime.h"

#include <utility>

namespace qb {

VoReverseTime::VoReverseTime(std::shared_ptr<VoFiniteTimeAction> action)
    : VoFiniteTimeAction(action->Duration()), other_(std::move(action)) {}

std::shared_ptr<CustomActionState> VoReverseTime::StartAction(SceneObject target) const {
  return std::make_shared<VoReverseTimeState>(Self<VoReverseTime>(), target);
}

VoReverseTimeState::VoReverseTimeState(std::shared_ptr<const VoReverseTime> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), otherState_(action->Other()->StartTimedAction(target)) {}

}  // namespace qb
