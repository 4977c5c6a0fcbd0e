#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Fades the target in from 0 to 1, whatever its opacity was (opacity as CustomActionExtension
// sets it: a canvas group or UI image alone, else every renderer of the subtree).
class VoFadeIn : public VoFiniteTimeAction {
 public:
  explicit VoFadeIn(float duration) : VoFiniteTimeAction(duration) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A fade out of the same duration.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

class VoFadeInState : public VoFiniteTimeActionState {
 public:
  using VoFiniteTimeActionState::VoFiniteTimeActionState;
  void Update(float t) override;
};

}  // namespace qb
