#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Fades the target out from 1 to 0, whatever its opacity was.
class VoFadeOut : public VoFiniteTimeAction {
 public:
  explicit VoFadeOut(float duration) : VoFiniteTimeAction(duration) {}

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A fade in of the same duration.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

class VoFadeOutState : public VoFiniteTimeActionState {
 public:
  using VoFiniteTimeActionState::VoFiniteTimeActionState;
  void Update(float t) override;
};

}  // namespace qb
