#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Runs a timed action faster or slower by scaling the frame time. It has no duration of its
// own, so it is run directly, never as a member of a composite.
class VoSpeed : public CustomAction {
 public:
  VoSpeed(std::shared_ptr<VoFiniteTimeAction> action, float speed);

  float Speed() const { return speed_; }
  const std::shared_ptr<VoFiniteTimeAction>& InnerAction() const { return innerAction_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // The inner action reversed, at its own pace: a VoSpeed is not a timed action, so the time
  // factor cannot be kept. Logs a warning.
  std::shared_ptr<VoFiniteTimeAction> Reverse();

 private:
  float speed_;
  std::shared_ptr<VoFiniteTimeAction> innerAction_;
};

class VoSpeedState : public CustomActionState {
 public:
  VoSpeedState(std::shared_ptr<const VoSpeed> action, SceneObject target);

  bool IsDone() const override { return innerActionState_->IsDone(); }
  void Stop() override;
  // Steps the inner run (an endless repeat included) with Speed × dt.
  void Step(float dt) override { innerActionState_->Step(speed_ * dt); }

  float Speed() const { return speed_; }
  // May change while the run goes; 0 holds the inner action still.
  void SetSpeed(float speed) { speed_ = speed; }

 private:
  float speed_;
  std::shared_ptr<VoFiniteTimeActionState> innerActionState_;
};

}  // namespace qb
