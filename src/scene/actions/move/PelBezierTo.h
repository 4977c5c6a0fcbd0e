#pragma once
#include "scene/actions/move/PelBezierBy.h"

namespace qb {

// Flies along a cubic Bezier curve through local points; stacks like PelBezierBy.
class PelBezierTo : public PelBezierBy {
 public:
  using PelBezierBy::PelBezierBy;

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
};

class PelBezierToState : public PelBezierByState {
 public:
  // The local points become offsets from the start.
  PelBezierToState(std::shared_ptr<const PelBezierTo> action, SceneObject target);
};

}  // namespace qb
