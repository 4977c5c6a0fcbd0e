#pragma once
#include "scene/actions/CustomActionEase.h"

namespace qb {

// Base of the rate eases. Used on its own it eases with ExpoOut and ignores its rate.
class VoEaseRateAction : public CustomActionEase {
 public:
  VoEaseRateAction(std::shared_ptr<VoFiniteTimeAction> action, float rate)
      : CustomActionEase(std::move(action)), rate_(rate) {}

  float Rate() const { return rate_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A rate ease with rate 1 / Rate around the reversed inner action.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  float rate_;
};

class VoEaseRateActionState : public CustomActionEaseState {
 public:
  VoEaseRateActionState(std::shared_ptr<const VoEaseRateAction> action, SceneObject target)
      : CustomActionEaseState(action, target), rate_(action->Rate()) {}

  void Update(float t) override;

  float Rate() const { return rate_; }

 private:
  float rate_;
};

}  // namespace qb
