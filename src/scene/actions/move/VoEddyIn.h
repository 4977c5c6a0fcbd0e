#pragma once
#include "scene/actions/move/VoEddy.h"

namespace qb {

// Spirals in to a world point: the offset from the end shrinks linearly while it turns through
// DeltaAngle degrees. Stacks by shifting the end point.
class VoEddyIn : public VoEddy {
 public:
  VoEddyIn(float duration, engine::Vec2 endPosition, float deltaAngle) : VoEddy(duration, endPosition, deltaAngle) {}
  VoEddyIn(float duration, float x, float y, float turn) : VoEddyIn(duration, engine::Vec2{x, y}, turn) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
};

class VoEddyInState : public VoEddyState {
 public:
  VoEddyInState(std::shared_ptr<const VoEddyIn> action, SceneObject target);

  void Update(float t) override;
};

}  // namespace qb
