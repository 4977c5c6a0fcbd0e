/*
 * Interpolates the local euler angles axis by axis, timed by the state's own clock rather than by
 * the t passed in.
 */
#include "scene/actions/transform/VoRotateToTest.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "scene/actions/ClockProgress.h"

namespace qb {

std::shared_ptr<CustomActionState> VoRotateToTest::StartAction(SceneObject target) const {
  return std::make_shared<VoRotateToStateTest>(Self<VoRotateToTest>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoRotateToTest::Reverse() {
  throw std::logic_error("VoRotateToTest::Reverse is not implemented");
}

VoRotateToStateTest::VoRotateToStateTest(std::shared_ptr<const VoRotateToTest> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), toAngle_(action->TargetAngle()), inTime_(action->GivenDuration()) {
  if (engine::Transform* transform = LiveTransform()) fromAngle_ = transform->localEulerAngles();
}

void VoRotateToStateTest::Update(float /*t*/) {
  if (engine::Transform* transform = LiveTransform()) {
    // The clock can run past the duration by part of a frame; the clamp then holds the object on
    // its target angles instead of turning it further.
    float p = engine::Clamp01(detail::ClockProgress(curTime_, inTime_));
    transform->SetLocalEulerAngles(fromAngle_ + (toAngle_ - fromAngle_) * p);
  }
  // Outside the check on purpose of timing: the clock runs on even when there is no live
  // transform, and it advances after the write, so the first update uses a time of 0.
  curTime_ += engine::Time::deltaTime();
}

}  // namespace qb
