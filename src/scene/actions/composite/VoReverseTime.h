#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Runs a timed action backwards in time: progress t reaches it as 1 - t.
class VoReverseTime : public VoFiniteTimeAction {
 public:
  explicit VoReverseTime(std::shared_ptr<VoFiniteTimeAction> action);

  const std::shared_ptr<VoFiniteTimeAction>& Other() const { return other_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // The wrapped template itself.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override { return other_; }

 private:
  std::shared_ptr<VoFiniteTimeAction> other_;
};

// The inner run starts with the wrapper and takes its start values then.
class VoReverseTimeState : public VoFiniteTimeActionState {
 public:
  VoReverseTimeState(std::shared_ptr<const VoReverseTime> action, SceneObject target);

  // Stops the inner run; the wrapper's own target stays.
  void Stop() override { otherState_->Stop(); }
  void Update(float t) override { otherState_->Update(1 - t); }

 private:
  std::shared_ptr<VoFiniteTimeActionState> otherState_;
};

}  // namespace qb
