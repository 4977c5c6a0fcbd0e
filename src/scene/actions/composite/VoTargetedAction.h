#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Runs a timed action on another object than the one the wrapper was started on: inside a
// sequence on one object, a targeted member animates another at that point of the sequence.
class VoTargetedAction : public VoFiniteTimeAction {
 public:
  VoTargetedAction(SceneObject target, std::shared_ptr<VoFiniteTimeAction> action);

  const std::shared_ptr<VoFiniteTimeAction>& TargetedAction() const { return targetedAction_; }
  const SceneObject& ForcedTarget() const { return forcedTarget_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  std::shared_ptr<VoFiniteTimeAction> targetedAction_;
  SceneObject forcedTarget_;
};

// The inner run starts on the forced object.
class VoTargetedActionState : public VoFiniteTimeActionState {
 public:
  VoTargetedActionState(std::shared_ptr<const VoTargetedAction> action, SceneObject target);

  // Stops the inner run; the wrapper's own target stays.
  void Stop() override { actionState_->Stop(); }
  void Update(float t) override { actionState_->Update(t); }

 private:
  std::shared_ptr<VoFiniteTimeActionState> actionState_;
};

}  // namespace qb
