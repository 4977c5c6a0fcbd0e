#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Any number of members at the same time; it lasts as long as its longest member (the epsilon
// when empty). Shorter members are levelled with a trailing delay.
class VoParallel : public VoFiniteTimeAction {
 public:
  explicit VoParallel(VoActionList actions);

  // The members after levelling.
  const VoActionList& Actions() const { return actions_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Each member reversed, same order; none when a member cannot be reversed.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  VoActionList actions_;
};

// Starts one run per member, in member order.
class VoParallelState : public VoFiniteTimeActionState {
 public:
  VoParallelState(std::shared_ptr<const VoParallel> action, SceneObject target);

  void Stop() override;
  void Update(float t) override;

 private:
  std::vector<std::shared_ptr<VoFiniteTimeActionState>> actionStates_;
};

}  // namespace qb
