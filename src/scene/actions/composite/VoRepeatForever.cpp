/*
 * Loops an action by replacing its finished run with a new one from the same template. Step
 * bypasses the base's time count and lets the inner run keep its own clock, which also tells when
 * to restart.
 */
#include "scene/actions/composite/VoRepeatForever.h"

#include <utility>

#include "scene/actions/composite/VoSequence.h"

namespace qb {

// An empty list makes the sequence throw std::invalid_argument.
VoRepeatForever::VoRepeatForever(const VoActionList& actions)
    : VoRepeatForever(std::make_shared<VoSequence>(actions)) {}

// The 0 is stored as the epsilon, so the loop adds practically nothing to the length of a sequence
// around it.
VoRepeatForever::VoRepeatForever(std::shared_ptr<VoFiniteTimeAction> action)
    : VoFiniteTimeAction(0), innerAction_(std::move(action)) {}

std::shared_ptr<CustomActionState> VoRepeatForever::StartAction(SceneObject target) const {
  return std::make_shared<VoRepeatForeverState>(Self<VoRepeatForever>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoRepeatForever::Reverse() {
  auto inner = innerAction_->Reverse();
  return inner ? std::make_shared<VoRepeatForever>(std::move(inner)) : nullptr;
}

VoRepeatForeverState::VoRepeatForeverState(std::shared_ptr<const VoRepeatForever> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      innerAction_(action->InnerAction()),
      innerActionState_(innerAction_->StartTimedAction(target)) {}

void VoRepeatForeverState::Step(float dt) {
  innerActionState_->Step(dt);
  if (!innerActionState_->IsDone()) return;
  // For a 1 s action at 0.98 s, a frame of 0.05 s ends at 1.03 s and leaves 0.03 s for the next
  // run.
  float over = innerActionState_->Elapsed() - innerActionState_->Duration();
  // The finished run is dropped without Stop.
  innerActionState_ = innerAction_->StartTimedAction(Target());
  // A run's first step counts no time, so this one uses it up; without it the time left over would
  // be lost.
  innerActionState_->Step(0);
  innerActionState_->Step(over);
}

}  // namespace qb
