#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Orbits a local centre at a fixed radius, from StartAngle through AngleDuration degrees over
// its duration, with the object's x axis pointing away from the centre. It runs on its own
// clock of frame times and ignores the progress it is given.
class VoRotateRoundTo : public VoFiniteTimeAction {
 public:
  VoRotateRoundTo(float duration, float radius, engine::Vec3 center, float startAngle, float angleDuration)
      : VoFiniteTimeAction(duration),
        givenDuration_(duration),
        radius_(radius),
        startAngle_(startAngle),
        angleDuration_(angleDuration),
        center_(center) {}

  // The duration as given, 0 included (Duration() keeps the epsilon instead).
  float GivenDuration() const { return givenDuration_; }
  float Radius() const { return radius_; }
  float StartAngle() const { return startAngle_; }
  float AngleDuration() const { return angleDuration_; }
  engine::Vec3 Center() const { return center_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Throws std::logic_error: not implemented.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  float givenDuration_;
  float radius_;
  float startAngle_;
  float angleDuration_;
  engine::Vec3 center_;
};

class VoRotateRoundToState : public VoFiniteTimeActionState {
 public:
  VoRotateRoundToState(std::shared_ptr<const VoRotateRoundTo> action, SceneObject target);

  void Update(float t) override;

 protected:
  // The share of its time that has run.
  float Progress() const;
  // The point at angle degrees on the circle of radius around the centre, at z 0.
  engine::Vec3 PointAt(float radius, float angle) const;
  // A turn about z by the polar angle of p about the centre: the x axis points away from it.
  engine::Quat FacingAway(engine::Vec3 p) const;

  engine::Vec3 center_;
  float fromAngle_;
  float toAngle_;  // the degrees swept
  float radius_;
  float inTime_;
  float curTime_ = 0;  // the state's own clock; not clamped, so the last update may overshoot a frame
};

}  // namespace qb
