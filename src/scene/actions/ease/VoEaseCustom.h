#pragma once
#include <functional>

#include "scene/actions/CustomActionEase.h"

namespace qb {

// An ease by a caller's curve, which must be set.
class VoEaseCustom : public CustomActionEase {
 public:
  using EaseFunction = std::function<float(float)>;

  VoEaseCustom(std::shared_ptr<VoFiniteTimeAction> action, EaseFunction easeFunc)
      : CustomActionEase(std::move(action)), easeFunc_(std::move(easeFunc)) {}

  const EaseFunction& EaseFunc() const { return easeFunc_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // This very ease run backwards in time (the curve cannot be inverted).
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  EaseFunction easeFunc_;
};

class VoEaseCustomState : public CustomActionEaseState {
 public:
  VoEaseCustomState(std::shared_ptr<const VoEaseCustom> action, SceneObject target)
      : CustomActionEaseState(action, target), ease_(action.get()) {}

  void Update(float t) override { InnerActionState().Update(ease_->EaseFunc()(t)); }

 private:
  const VoEaseCustom* ease_;  // the template, held by Action(): its curve never changes
};

}  // namespace qb
