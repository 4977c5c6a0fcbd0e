/*
 * Turns frame times into progress for timed actions. A run takes its duration from the template
 * when it is made, so later changes to the template do not reach it; Step then adds up time and
 * passes the result to the virtual Update, where derived states do their work.
 */
#include "scene/actions/VoFiniteTimeAction.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace qb {

std::shared_ptr<CustomActionState> VoFiniteTimeAction::StartAction(SceneObject target) const {
  return std::make_shared<VoFiniteTimeActionState>(Self<VoFiniteTimeAction>(), target);
}

std::shared_ptr<VoFiniteTimeActionState> VoFiniteTimeAction::StartTimedAction(SceneObject target) const {
  // The cast is unchecked, so every override of StartAction must return a state derived from
  // VoFiniteTimeActionState.
  return std::static_pointer_cast<VoFiniteTimeActionState>(StartAction(target));
}

void VoFiniteTimeAction::SetDuration(float duration) { duration_ = duration == 0 ? engine::Time::kEpsilon : duration; }

VoFiniteTimeActionState::VoFiniteTimeActionState(std::shared_ptr<const VoFiniteTimeAction> action, SceneObject target)
    : CustomActionState(action, target), duration_(action->Duration()) {}

void VoFiniteTimeActionState::Step(float dt) {
  if (firstTick_) {
    // The first step counts no time, so every run sees t = 0 once.
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  // The state's SetDuration stores 0 as it is, so the divisor needs its own lower bound. With a
  // duration of 2, an elapsed 0.5 gives 0.25, and 2.3 gives 1.15, which is then cut to 1.
  float t = elapsed_ / std::max(duration_, engine::Time::kEpsilon);
  t = std::max(0.0f, std::min(1.0f, t));
  Update(t);
}

void VoFiniteTimeActionState::Update(float /*t*/) {
  if (onUpdate) onUpdate();
}

engine::Transform* VoFiniteTimeActionState::LiveTransform() const {
  engine::GameObject* object = LiveTarget();
  return object ? object->transform() : nullptr;
}

}  // namespace qb
