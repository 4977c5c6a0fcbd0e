/*
 * Describes a scale change as a reusable template and the state that runs it. The template holds
 * just the end scale and starts runs through a const method, while start and difference live in
 * the state, so several targets can run from one template.
 */
#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Scales an object's local scale to an end scale per axis.
class VoScaleTo : public VoFiniteTimeAction {
 public:
  // One value goes to all three axes, z included; use the three-value form to treat z differently.
  VoScaleTo(float duration, float scale) : VoScaleTo(duration, scale, scale, scale) {}
  VoScaleTo(float duration, engine::Vec3 scale) : VoScaleTo(duration, scale.x, scale.y, scale.z) {}
  VoScaleTo(float duration, float scaleX, float scaleY, float scaleZ)
      : VoFiniteTimeAction(duration), endScale_(scaleX, scaleY, scaleZ) {}

  float EndScaleX() const { return endScale_.x; }
  float EndScaleY() const { return endScale_.y; }
  float EndScaleZ() const { return endScale_.z; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Throws std::logic_error: not implemented.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 protected:
  engine::Vec3 EndScale() const { return endScale_; }

 private:
  engine::Vec3 endScale_;
};

class VoScaleToState : public VoFiniteTimeActionState {
 public:
  VoScaleToState(std::shared_ptr<const VoScaleTo> action, SceneObject target);

  void Update(float t) override;

 protected:
  // Equal to endScale_ - startScale_, fixed in the constructor; Update works from this and
  // startScale_ alone.
  engine::Vec3 delta_;
  engine::Vec3 endScale_;
  engine::Vec3 startScale_;
};

}  // namespace qb
