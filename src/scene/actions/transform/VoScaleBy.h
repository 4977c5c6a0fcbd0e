#pragma once
#include "scene/actions/transform/VoScaleTo.h"

namespace qb {

// Scales an object's local scale by factors per axis (the end is start × factor).
class VoScaleBy : public VoScaleTo {
 public:
  VoScaleBy(float duration, float scale) : VoScaleTo(duration, scale) {}
  VoScaleBy(float duration, float scaleX, float scaleY, float scaleZ) : VoScaleTo(duration, scaleX, scaleY, scaleZ) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A scale by the inverse factors.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

class VoScaleByState : public VoScaleToState {
 public:
  VoScaleByState(std::shared_ptr<const VoScaleBy> action, SceneObject target);
};

}  // namespace qb
