/*
 * Blinks a target by switching its visibility from the progress, and restores the initial
 * visibility on Stop.
 */
#include "scene/actions/display/CCBlink.h"

#include <cmath>

#include "scene/CustomActionExtension.h"

namespace qb {

std::shared_ptr<CustomActionState> CCBlink::StartAction(SceneObject target) const {
  return std::make_shared<CCBlinkState>(Self<CCBlink>(), target);
}

std::shared_ptr<VoFiniteTimeAction> CCBlink::Reverse() { return std::make_shared<CCBlink>(Duration(), times_); }

CCBlinkState::CCBlinkState(std::shared_ptr<const CCBlink> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      times_(action->Times()),
      originalState_(CustomActionExtension::getVisible(target)) {}

void CCBlinkState::Update(float t) {
  if (IsDone()) return;
  // With Times 2 a slice is 0.5: t = 0.1 hides, t = 0.3 shows, t = 0.6 hides again.
  float slice = 1.0f / static_cast<float>(times_);
  CustomActionExtension::setVisible(Target(), std::fmod(t, slice) > slice * 0.5f);
}

void CCBlinkState::Stop() {
  // Must precede the base Stop, which drops the target.
  CustomActionExtension::setVisible(Target(), originalState_);
  VoFiniteTimeActionState::Stop();
}

}  // namespace qb
