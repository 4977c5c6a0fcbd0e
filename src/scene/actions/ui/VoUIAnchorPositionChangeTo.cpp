/*
 * Slides a UI rectangle to an anchored position. The constructor finds the target's RectTransform,
 * keeps a handle to it and records the start and the difference, from which each Update computes
 * the position afresh.
 */
#include "scene/actions/ui/VoUIAnchorPositionChangeTo.h"

#include "engine/ui/RectTransform.h"

namespace qb {

std::shared_ptr<CustomActionState> VoUIAnchorPositionChangeTo::StartAction(SceneObject target) const {
  return std::make_shared<VoUIAnchorPositionChangeToState>(Self<VoUIAnchorPositionChangeTo>(), target);
}

VoUIAnchorPositionChangeToState::VoUIAnchorPositionChangeToState(
    std::shared_ptr<const VoUIAnchorPositionChangeTo> action, SceneObject target)
    : VoFiniteTimeActionState(action, target) {
  engine::RectTransform* rect = LiveComponent<engine::RectTransform>();
  // The handle is not set then, so Update has no rectangle to move.
  if (!rect) return;
  trans = rect;
  startPosition_ = previousPosition_ = rect->anchoredPosition();
  positionDelta_ = action->PositionEnd() - startPosition_;
}

void VoUIAnchorPositionChangeToState::Update(float t) {
  // Resolved on each call, since the rectangle can be destroyed while the action runs.
  engine::RectTransform* rect = trans.Get();
  if (!rect || !LiveTarget()) return;
  previousPosition_ = startPosition_ + positionDelta_ * t;
  rect->SetAnchoredPosition(previousPosition_);
}

}  // namespace qb
