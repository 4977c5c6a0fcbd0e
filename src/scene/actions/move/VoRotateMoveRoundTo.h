#pragma once
#include "scene/actions/move/VoRotateRoundTo.h"

namespace qb {

// Orbits like VoRotateRoundTo while the radius dips from RadiusOri to Radius over the first
// 85 % of the time and grows again by 0.225 × their difference over the rest. The object turns
// towards facing away from the centre by at most 0.3 degrees a frame.
class VoRotateMoveRoundTo : public VoRotateRoundTo {
 public:
  VoRotateMoveRoundTo(float duration, float radius, float radiusOri, engine::Vec3 center, float startAngle,
                      float angleDuration)
      : VoRotateRoundTo(duration, radius, center, startAngle, angleDuration), radiusOri_(radiusOri) {}

  // The radius at the start; Radius is the one reached at 85 % of the time.
  float RadiusOri() const { return radiusOri_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Throws std::logic_error: not implemented.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  float radiusOri_;
};

class VoRotateMoveRoundToState : public VoRotateRoundToState {
 public:
  VoRotateMoveRoundToState(std::shared_ptr<const VoRotateMoveRoundTo> action, SceneObject target);

  void Update(float t) override;

  float CurrentRadius() const { return radiusOri_; }

 private:
  void DipRadius(float progress);

  float radiusOri_;  // the current radius, changed every frame
  float radiusDis_;
};

}  // namespace qb
