#pragma once
#include "scene/actions/move/VoEddy.h"

namespace qb {

// Spirals out from the local start: the offset grows linearly towards the end position while
// it turns through DeltaAngle degrees, so it ends on the end position only for whole turns.
// Stacks like a move "by".
class VoEddyOut : public VoEddy {
 public:
  VoEddyOut(float duration, engine::Vec2 endPosition, float deltaAngle) : VoEddy(duration, endPosition, deltaAngle) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
};

class VoEddyOutState : public VoEddyState {
 public:
  VoEddyOutState(std::shared_ptr<const VoEddyOut> action, SceneObject target);

  void Update(float t) override;
};

}  // namespace qb
