/*
 * Plays an inner action along a power curve whose form is fixed at compile time and whose rate is
 * set per action. The state copies the rate when the run starts, and its Update replaces the base
 * state's ExpoOut with the curve of its form.
 */
#pragma once
#include <memory>
#include <utility>

#include "scene/actions/ease/EaseForm.h"
#include "scene/actions/ease/VoEaseMath.h"
#include "scene/actions/ease/VoEaseRateAction.h"

namespace qb {

template <EaseForm kForm>
class VoRateEaseState;

// The power eases VoEaseIn (t^Rate), VoEaseOut (t^(1/Rate)) and VoEaseInOut (the two halves).
// Reversed, In and Out keep their form with rate 1 / Rate; InOut keeps its rate.
template <EaseForm kForm>
class VoRateEase : public VoEaseRateAction {
 public:
  using VoEaseRateAction::VoEaseRateAction;

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override {
    return std::make_shared<VoRateEaseState<kForm>>(Self<VoRateEase>(), target);
  }
  // VoEaseIn with rate 2 reverses to VoEaseIn with rate 0.5, and reversing that gives rate 2
  // again. The rate must not be zero for In and Out, as it is inverted. Null when the inner action
  // has no reverse.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override {
    auto inner = ReversedInner();
    float rate = kForm == EaseForm::InOut ? Rate() : 1 / Rate();
    return inner ? std::make_shared<VoRateEase>(std::move(inner), rate) : nullptr;
  }
};

template <EaseForm kForm>
class VoRateEaseState : public VoEaseRateActionState {
 public:
  using VoEaseRateActionState::VoEaseRateActionState;

  void Update(float t) override { InnerActionState().Update(Eased(t)); }

 private:
  // The form picks the branch at compile time; the last return serves InOut.
  float Eased(float t) const {
    if constexpr (kForm == EaseForm::In) return VoEaseMath::PowerIn(t, Rate());
    if constexpr (kForm == EaseForm::Out) return VoEaseMath::PowerOut(t, Rate());
    return VoEaseMath::PowerInOut(t, Rate());
  }
};

using VoEaseIn = VoRateEase<EaseForm::In>;
using VoEaseOut = VoRateEase<EaseForm::Out>;
using VoEaseInOut = VoRateEase<EaseForm::InOut>;
using VoEaseInState = VoRateEaseState<EaseForm::In>;
using VoEaseOutState = VoRateEaseState<EaseForm::Out>;
using VoEaseInOutState = VoRateEaseState<EaseForm::InOut>;

}  // namespace qb
