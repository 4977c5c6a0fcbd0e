#pragma once
#include "scene/actions/CustomActionInstant.h"

namespace qb {

// Destroys the target's object (with its children) at its first update, at the end of the
// frame like VoRemoveSelf.
class VoDestroy : public CustomActionInstant {
 public:
  // The delay is kept for its reverse; the destruction does not wait for it.
  explicit VoDestroy(float delayTime = 0) : delayTime_(delayTime) {}

  float DelayTime() const { return delayTime_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  float delayTime_;
};

class VoDestroyState : public CustomActionInstantState {
 public:
  VoDestroyState(std::shared_ptr<const VoDestroy> action, SceneObject target);

  void Update(float t) override;

  float DelayTime() const { return delayTime_; }

 private:
  float delayTime_;
};

}  // namespace qb
