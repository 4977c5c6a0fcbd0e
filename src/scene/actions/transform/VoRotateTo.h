#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Turns an object's local rotation to a target rotation by normalised quaternion interpolation.
// Euler angles are in degrees in the engine's order (z, then x, then y).
class VoRotateTo : public VoFiniteTimeAction {
 public:
  VoRotateTo(float duration, float x, float y, float z) : VoRotateTo(duration, engine::Quat::Euler(x, y, z)) {}
  VoRotateTo(float duration, engine::Vec3 toAngle) : VoRotateTo(duration, engine::Quat::Euler(toAngle)) {}
  VoRotateTo(float duration, engine::Quat toQuater) : VoFiniteTimeAction(duration), targetQuaternion_(toQuater) {}

  engine::Quat TargetQuaternion() const { return targetQuaternion_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Throws std::logic_error: not implemented.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  engine::Quat targetQuaternion_;
};

class VoRotateToState : public VoFiniteTimeActionState {
 public:
  VoRotateToState(std::shared_ptr<const VoRotateTo> action, SceneObject target);

  void Update(float t) override;

 private:
  engine::Quat fromAngle_;
  engine::Quat toAngle_;
};

}  // namespace qb
