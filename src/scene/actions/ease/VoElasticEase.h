/*
 * Plays an inner action along an elastic curve chosen at compile time by the form. The action
 * holds the period, its state copies it at the start, and each update passes the eased progress on
 * to the inner state.
 */
#pragma once
#include <memory>
#include <utility>

#include "scene/actions/ease/EaseForm.h"
#include "scene/actions/ease/VoEaseElastic.h"
#include "scene/actions/ease/VoEaseMath.h"

namespace qb {

// Declared ahead because StartAction names the state before its definition.
template <EaseForm kForm>
class VoElasticEaseState;

// VoEaseElasticIn, VoEaseElasticOut and VoEaseElasticInOut: the elastic curves of their
// period. Reversed, In and Out swap and InOut stays, with the same period.
template <EaseForm kForm>
class VoElasticEase : public VoEaseElastic {
 public:
  using VoEaseElastic::VoEaseElastic;

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override {
    return std::make_shared<VoElasticEaseState<kForm>>(Self<VoElasticEase>(), target);
  }
  // The swap works because ElasticOut(t) equals 1 - ElasticIn(1 - t), while InOut mirrors itself.
  // An inner action without a reverse gives null.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override {
    auto inner = ReversedInner();
    return inner ? std::make_shared<VoElasticEase<ReversedForm(kForm)>>(std::move(inner), Period()) : nullptr;
  }
};

template <EaseForm kForm>
class VoElasticEaseState : public VoEaseElasticState {
 public:
  using VoEaseElasticState::VoEaseElasticState;

  void Update(float t) override { InnerActionState().Update(Eased(t)); }

 private:
  // The result can pass 1: Out with period 0.3 gives about 1.354 at t = 0.15, so the inner action
  // must cope with overshoot.
  float Eased(float t) const {
    if constexpr (kForm == EaseForm::In) return VoEaseMath::ElasticIn(t, Period());
    if constexpr (kForm == EaseForm::Out) return VoEaseMath::ElasticOut(t, Period());
    return VoEaseMath::ElasticInOut(t, Period());
  }
};

using VoEaseElasticIn = VoElasticEase<EaseForm::In>;
using VoEaseElasticOut = VoElasticEase<EaseForm::Out>;
using VoEaseElasticInOut = VoElasticEase<EaseForm::InOut>;
using VoEaseElasticInState = VoElasticEaseState<EaseForm::In>;
using VoEaseElasticOutState = VoElasticEaseState<EaseForm::Out>;
using VoEaseElasticInOutState = VoElasticEaseState<EaseForm::InOut>;

}  // namespace qb
