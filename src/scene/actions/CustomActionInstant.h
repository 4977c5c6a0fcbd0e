#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// A zero-length action, done in one step. Derived instants act either when their state is made
// or in its Update.
class CustomActionInstant : public VoFiniteTimeAction {
 public:
  CustomActionInstant() : VoFiniteTimeAction(0) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A plain instant, which does nothing.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

// Done from the start; each step applies progress 1 without counting time.
class CustomActionInstantState : public VoFiniteTimeActionState {
 public:
  using VoFiniteTimeActionState::VoFiniteTimeActionState;

  bool IsDone() const override { return true; }
  void Step(float /*dt*/) override { Update(1); }
  void Update(float /*t*/) override {}
};

}  // namespace qb
