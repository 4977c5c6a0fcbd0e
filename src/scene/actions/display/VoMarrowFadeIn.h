#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Fades a skeletal animation (and whatever else lies below the target) in from 0 to 1 through
// the hierarchy alpha of CustomExtension::SetAlpha.
class VoMarrowFadeIn : public VoFiniteTimeAction {
 public:
  explicit VoMarrowFadeIn(float duration) : VoFiniteTimeAction(duration) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A skeletal fade out of the same duration.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

class VoMarrowFadeInState : public VoFiniteTimeActionState {
 public:
  using VoFiniteTimeActionState::VoFiniteTimeActionState;
  void Update(float t) override;
};

}  // namespace qb
