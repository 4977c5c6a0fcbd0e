#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Wraps one timed action and drives it with a reshaped progress. The ease lasts as long as its
// inner action; the plain ease passes t through unchanged.
class CustomActionEase : public VoFiniteTimeAction {
 public:
  explicit CustomActionEase(std::shared_ptr<VoFiniteTimeAction> action);

  const std::shared_ptr<VoFiniteTimeAction>& InnerAction() const { return innerAction_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 protected:
  // The inner action reversed, or none when it cannot be; eases give none then as well.
  std::shared_ptr<VoFiniteTimeAction> ReversedInner() { return innerAction_->Reverse(); }

 private:
  std::shared_ptr<VoFiniteTimeAction> innerAction_;
};

// Starts the inner run together with the ease, on the same target. The ease counts time against
// its own duration: the inner run is never stepped, only updated.
class CustomActionEaseState : public VoFiniteTimeActionState {
 public:
  CustomActionEaseState(std::shared_ptr<const CustomActionEase> action, SceneObject target);

  void Stop() override;
  void Update(float t) override { innerActionState_->Update(t); }

  VoFiniteTimeActionState& InnerActionState() const { return *innerActionState_; }

 private:
  std::shared_ptr<VoFiniteTimeActionState> innerActionState_;
};

}  // namespace qb
