/*
 * Resizes a UI rectangle by writing its sizeDelta. The state stores the rectangle's handle, the
 * starting value and the difference at construction, and each Update sets a value derived from
 * these and t.
 */
#include "scene/actions/ui/VoUISizeChangeTo.h"

#include "engine/ui/RectTransform.h"

namespace qb {

std::shared_ptr<CustomActionState> VoUISizeChangeTo::StartAction(SceneObject target) const {
  return std::make_shared<VoUISizeChangeToState>(Self<VoUISizeChangeTo>(), target);
}

VoUISizeChangeToState::VoUISizeChangeToState(std::shared_ptr<const VoUISizeChangeTo> action, SceneObject target)
    : VoFiniteTimeActionState(action, target) {
  engine::RectTransform* rect = LiveComponent<engine::RectTransform>();
  if (!rect) return;
  trans = rect;
  startSize_ = previousSize_ = rect->sizeDelta();
  sizeDelta_ = action->SizeEnd() - startSize_;
}

void VoUISizeChangeToState::Update(float t) {
  engine::RectTransform* rect = trans.Get();
  if (!rect || !LiveTarget()) return;
  // Built from the fixed start, so rounding does not add up over frames: from width 100 to 60, t =
  // 0.25 gives 90.
  previousSize_ = startSize_ + sizeDelta_ * t;
  rect->SetSizeDelta(previousSize_);
}

}  // namespace qb
