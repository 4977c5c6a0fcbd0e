#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Fades a skeletal animation (and whatever else lies below the target) out from 1 to 0.
class VoMarrowFadeOut : public VoFiniteTimeAction {
 public:
  explicit VoMarrowFadeOut(float duration) : VoFiniteTimeAction(duration) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A skeletal fade in of the same duration.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

class VoMarrowFadeOutState : public VoFiniteTimeActionState {
 public:
  using VoFiniteTimeActionState::VoFiniteTimeActionState;
  void Update(float t) override;
};

}  // namespace qb
