#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Turns an object by angles in degrees about each axis: its world euler angles go from their
// start values to start + angle.
class VoRotateBy : public VoFiniteTimeAction {
 public:
  VoRotateBy(float duration, float deltaAngleX, float deltaAngleY, float deltaAngleZ)
      : VoFiniteTimeAction(duration), angle_(deltaAngleX, deltaAngleY, deltaAngleZ) {}
  VoRotateBy(float duration, float deltaAngle) : VoRotateBy(duration, deltaAngle, deltaAngle, deltaAngle) {}

  float AngleX() const { return angle_.x; }
  float AngleY() const { return angle_.y; }
  float AngleZ() const { return angle_.z; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A turn by the negated angles.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  engine::Vec3 angle_;
};

class VoRotateByState : public VoFiniteTimeActionState {
 public:
  // The start angles are the target's world euler angles (degrees, each in [0, 360)).
  VoRotateByState(std::shared_ptr<const VoRotateBy> action, SceneObject target);

  void Update(float t) override;

 private:
  engine::Vec3 angle_;
  engine::Vec3 startAngle_;
};

}  // namespace qb
