/*
 * Runs an inner action under the ease's own clock. Starting the ease starts the inner run on the
 * same target, later updates go straight through to it, and stopping ends the inner run before the
 * ease itself.
 */
#include "scene/actions/CustomActionEase.h"

#include <utility>

namespace qb {

// The base is initialized before innerAction_, so the duration is read before the pointer is moved
// away; action must not be null.
CustomActionEase::CustomActionEase(std::shared_ptr<VoFiniteTimeAction> action)
    : VoFiniteTimeAction(action->Duration()), innerAction_(std::move(action)) {}

std::shared_ptr<CustomActionState> CustomActionEase::StartAction(SceneObject target) const {
  return std::make_shared<CustomActionEaseState>(Self<CustomActionEase>(), target);
}

std::shared_ptr<VoFiniteTimeAction> CustomActionEase::Reverse() {
  auto inner = ReversedInner();
  return inner ? std::make_shared<CustomActionEase>(std::move(inner)) : nullptr;
}

CustomActionEaseState::CustomActionEaseState(std::shared_ptr<const CustomActionEase> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), innerActionState_(action->InnerAction()->StartTimedAction(target)) {}

void CustomActionEaseState::Stop() {
  innerActionState_->Stop();
  VoFiniteTimeActionState::Stop();
}

}  // namespace qb
