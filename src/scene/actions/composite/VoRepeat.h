#pragma once
#include <cstdint>

#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Runs one action a number of times within one timed run of times × its duration.
class VoRepeat : public VoFiniteTimeAction {
 public:
  // For an instant action, Times is one less than the count asked for, and a count of 0 runs
  // like a count of 1 (rather than wrapping round to an endless repeat).
  VoRepeat(std::shared_ptr<VoFiniteTimeAction> action, uint32_t times);

  bool ActionInstant() const { return actionInstant_; }
  uint32_t Times() const { return times_; }
  uint32_t Total() const { return total_; }
  const std::shared_ptr<VoFiniteTimeAction>& InnerAction() const { return innerAction_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Built from the stored Times, so an instant repeat loses one more run.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  bool actionInstant_;
  uint32_t times_;
  uint32_t total_ = 0;
  std::shared_ptr<VoFiniteTimeAction> innerAction_;
};

// Holds one inner run at a time: each completed run gets progress 1 and Stop, and a new run of
// the inner template takes its place, reading its start values at that moment.
class VoRepeatState : public VoFiniteTimeActionState {
 public:
  VoRepeatState(std::shared_ptr<const VoRepeat> action, SceneObject target);

  bool IsDone() const override { return total_ == times_; }
  void Stop() override;
  void Update(float t) override;

  uint32_t Total() const { return total_; }
  float NextDt() const { return nextDt_; }

 private:
  // The inner action's share of the repeat's duration.
  float Share() const { return innerAction_->Duration() / Duration(); }

  bool actionInstant_;
  float nextDt_;  // the repeat progress at which the current inner run ends
  std::shared_ptr<VoFiniteTimeAction> innerAction_;
  std::shared_ptr<VoFiniteTimeActionState> innerActionState_;
  uint32_t times_;
  uint32_t total_;
};

}  // namespace qb
