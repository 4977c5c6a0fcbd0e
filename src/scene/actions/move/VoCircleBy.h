#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Swings the local position around a local centre along a circular arc; a positive angle turns
// anticlockwise. The radius is measured at the start, z included; the path lies at z 0.
class VoCircleBy : public VoFiniteTimeAction {
 public:
  // angle in degrees.
  VoCircleBy(float duration, engine::Vec2 center, float angle);

  engine::Vec2 Center() const { return center_; }
  float Radian() const { return radian_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Cannot be reversed: none.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override { return nullptr; }

 private:
  engine::Vec2 center_;
  float radian_;  // the angle to sweep
};

class VoCircleByState : public VoFiniteTimeActionState {
 public:
  VoCircleByState(std::shared_ptr<const VoCircleBy> action, SceneObject target);

  void Update(float t) override;

 private:
  float radian_;
  float radius_ = 0;
  float startRadian_ = 0;
  engine::Vec2 center_;
};

}  // namespace qb
