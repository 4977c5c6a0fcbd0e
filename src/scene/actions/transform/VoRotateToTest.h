#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Turns an object's local rotation to euler angles (degrees) by interpolating each angle, with
// no wrap-around: from 350 to 10 it turns back through 180. It runs on its own clock of frame
// times and ignores the progress it is given.
class VoRotateToTest : public VoFiniteTimeAction {
 public:
  VoRotateToTest(float duration, engine::Vec3 toAngle)
      : VoFiniteTimeAction(duration), givenDuration_(duration), targetAngle_(toAngle) {}

  // The duration as given, 0 included (Duration() keeps the epsilon instead).
  float GivenDuration() const { return givenDuration_; }
  engine::Vec3 TargetAngle() const { return targetAngle_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Throws std::logic_error: not implemented.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  float givenDuration_;
  engine::Vec3 targetAngle_;
};

class VoRotateToStateTest : public VoFiniteTimeActionState {
 public:
  VoRotateToStateTest(std::shared_ptr<const VoRotateToTest> action, SceneObject target);

  void Update(float t) override;

 private:
  engine::Vec3 fromAngle_;  // each in [0, 360)
  engine::Vec3 toAngle_;
  float inTime_;
  float curTime_ = 0;
};

}  // namespace qb
