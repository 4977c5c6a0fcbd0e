#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Moves an object's local position by a displacement. Moves "by" stack: two running on one
// object at once add up, and any other move of the object shifts the rest of the path.
class VoMoveBy : public VoFiniteTimeAction {
 public:
  VoMoveBy(float duration, engine::Vec3 position) : VoFiniteTimeAction(duration), positionDelta_(position) {}
  VoMoveBy(float duration, float dx, float dy, float dz = 0) : VoMoveBy(duration, engine::Vec3{dx, dy, dz}) {}

  engine::Vec3 PositionDelta() const { return positionDelta_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A move by the negated displacement.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  engine::Vec3 positionDelta_;
};

class VoMoveByState : public VoFiniteTimeActionState {
 public:
  VoMoveByState(std::shared_ptr<const VoMoveBy> action, SceneObject target);

  void Update(float t) override;

  engine::Vec3 PreviousPosition() const { return previousPosition_; }

 protected:
  engine::Vec3 positionDelta_;
  engine::Vec3 startPosition_;     // the anchor of the path
  engine::Vec3 previousPosition_;  // the position written last
};

}  // namespace qb
