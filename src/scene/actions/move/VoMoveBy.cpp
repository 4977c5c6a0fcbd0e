/*
 * Runs a straight move by working out each position from the anchor and the whole displacement at
 * t, so steps of uneven size add no drift of their own.
 */
#include "scene/actions/move/VoMoveBy.h"

#include "scene/actions/move/StackedMove.h"

namespace qb {

std::shared_ptr<CustomActionState> VoMoveBy::StartAction(SceneObject target) const {
  return std::make_shared<VoMoveByState>(Self<VoMoveBy>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoMoveBy::Reverse() {
  return std::make_shared<VoMoveBy>(Duration(), -positionDelta_);
}

VoMoveByState::VoMoveByState(std::shared_ptr<const VoMoveBy> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), positionDelta_(action->PositionDelta()) {
  // Both begin at the current local position, so a move of the object made before this point is
  // not counted as a shift of the path.
  if (engine::Transform* transform = LiveTransform()) startPosition_ = previousPosition_ = transform->localPosition();
}

void VoMoveByState::Update(float t) {
  if (engine::Transform* transform = LiveTransform())
    detail::StepStacked(*transform, startPosition_, previousPosition_,
                        [&](engine::Vec3 start) { return start + positionDelta_ * t; });
}

}  // namespace qb
