/*
 * A timed action without effect, which serves as filler, as behind the shorter members of a
 * parallel.
 */
#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Waits for its duration.
class VoDelayTime : public VoFiniteTimeAction {
 public:
  explicit VoDelayTime(float duration) : VoFiniteTimeAction(duration) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

class VoDelayTimeState : public VoFiniteTimeActionState {
 public:
  using VoFiniteTimeActionState::VoFiniteTimeActionState;
  // Empty because the inherited Step already counts the time that ends the wait.
  void Update(float /*t*/) override {}
};

}  // namespace qb
