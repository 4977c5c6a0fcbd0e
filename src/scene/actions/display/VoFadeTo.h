#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Fades the target from its opacity at the start to an end opacity.
class VoFadeTo : public VoFiniteTimeAction {
 public:
  VoFadeTo(float duration, float opacity) : VoFiniteTimeAction(duration), toOpacity_(opacity) {}

  float ToOpacity() const { return toOpacity_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Throws std::logic_error: not implemented.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  float toOpacity_;
};

class VoFadeToState : public VoFiniteTimeActionState {
 public:
  VoFadeToState(std::shared_ptr<const VoFadeTo> action, SceneObject target);

  void Update(float t) override;

  float FromOpacity() const { return fromOpacity_; }
  float ToOpacity() const { return toOpacity_; }

 private:
  float fromOpacity_;
  float toOpacity_;
};

}  // namespace qb
