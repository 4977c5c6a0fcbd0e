/*
 * Wraps a timed action so that each run of it receives scaled frame time.
 */
#include "scene/actions/composite/VoSpeed.h"

#include <utility>

#include "engine/core/Log.h"

namespace qb {

VoSpeed::VoSpeed(std::shared_ptr<VoFiniteTimeAction> action, float speed)
    : speed_(speed), innerAction_(std::move(action)) {}

std::shared_ptr<CustomActionState> VoSpeed::StartAction(SceneObject target) const {
  return std::make_shared<VoSpeedState>(Self<VoSpeed>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoSpeed::Reverse() {
  engine::Log::Warning("Warning===VoSpeed.Reverse");
  return innerAction_->Reverse();
}

// The speed is copied into the run, so SetSpeed on one run leaves the action and its other runs as
// they were.
VoSpeedState::VoSpeedState(std::shared_ptr<const VoSpeed> action, SceneObject target)
    : CustomActionState(action, target),
      speed_(action->Speed()),
      innerActionState_(action->InnerAction()->StartTimedAction(target)) {}

// The inner run is stopped first, while this wrapper is still started.
void VoSpeedState::Stop() {
  innerActionState_->Stop();
  CustomActionState::Stop();
}

}  // namespace qb
