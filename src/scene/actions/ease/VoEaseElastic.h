#pragma once
#include "scene/actions/CustomActionEase.h"

namespace qb {

// Base of the elastic eases. Used on its own it runs the inner action linearly, and it cannot
// be reversed (none).
class VoEaseElastic : public CustomActionEase {
 public:
  static constexpr float kDefaultPeriod = 0.3f;

  explicit VoEaseElastic(std::shared_ptr<VoFiniteTimeAction> action, float period = kDefaultPeriod)
      : CustomActionEase(std::move(action)), period_(period) {}

  float Period() const { return period_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  std::shared_ptr<VoFiniteTimeAction> Reverse() override { return nullptr; }

 private:
  float period_;
};

class VoEaseElasticState : public CustomActionEaseState {
 public:
  VoEaseElasticState(std::shared_ptr<const VoEaseElastic> action, SceneObject target)
      : CustomActionEaseState(action, target), period_(action->Period()) {}

  float Period() const { return period_; }

 private:
  float period_;
};

}  // namespace qb
