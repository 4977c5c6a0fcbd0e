#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// The zero-length placeholder that completes the pair of a one-member sequence or spawn. Its
// run neither steps nor updates, so on its own it would never end.
class PelExtraAction : public VoFiniteTimeAction {
 public:
  class PelExtraActionState : public VoFiniteTimeActionState {
   public:
    using VoFiniteTimeActionState::VoFiniteTimeActionState;
    void Step(float /*dt*/) override {}
    void Update(float /*t*/) override {}
  };

  PelExtraAction() : VoFiniteTimeAction(0) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

}  // namespace qb
