/*
 * Reuses the relative curve's update by turning local points into offsets once, at the start.
 */
#include "scene/actions/move/PelBezierTo.h"

namespace qb {

std::shared_ptr<CustomActionState> PelBezierTo::StartAction(SceneObject target) const {
  return std::make_shared<PelBezierToState>(Self<PelBezierTo>(), target);
}

PelBezierToState::PelBezierToState(std::shared_ptr<const PelBezierTo> action, SceneObject target)
    : PelBezierByState(action, target) {
  // Relies on the base constructor having read startPosition_: from 3, an end at 10 becomes 7.
  bezierConfig_.ControlPoint1 -= startPosition_;
  bezierConfig_.ControlPoint2 -= startPosition_;
  bezierConfig_.EndPosition -= startPosition_;
}

}  // namespace qb
