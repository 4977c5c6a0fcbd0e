/*
 * Builds the curve eases from one action template and one state template, both chosen by family
 * and form at compile time. Starting an ease creates the state with the same two arguments, and
 * that state bends the progress through its curve before handing it to the inner run. Reversing
 * reverses the inner action and swaps the form. The aliases at the end give each combination its
 * name, so a new family needs an enum value, a table row and its aliases.
 */
#pragma once
#include <memory>
#include <utility>

#include "scene/actions/CustomActionEase.h"
#include "scene/actions/ease/EaseForm.h"
#include "scene/actions/ease/VoEaseMath.h"

namespace qb {

// The nine curve families; each has an In, an Out and an InOut ease (VoEaseBackIn and so on).
enum class EaseFamily { Back, Bounce, Circ, Cubic, Exponential, Quad, Quart, Quint, Sine };

namespace detail {
using EaseCurve = float (*)(float);

// The VoEaseMath curve of a family's form.
constexpr EaseCurve CurveOf(EaseFamily family, EaseForm form) {
  // Rows follow the order of EaseFamily and columns that of EaseForm, so reordering either enum
  // without the table would silently pick other curves. Cubic is 3 and Out is 1, so that pair
  // reads kCurves[3][1], which is CubicOut.
  constexpr EaseCurve kCurves[][3] = {
      {&VoEaseMath::BackIn, &VoEaseMath::BackOut, &VoEaseMath::BackInOut},
      {&VoEaseMath::BounceIn, &VoEaseMath::BounceOut, &VoEaseMath::BounceInOut},
      {&VoEaseMath::CircIn, &VoEaseMath::CircOut, &VoEaseMath::CircInOut},
      {&VoEaseMath::CubicIn, &VoEaseMath::CubicOut, &VoEaseMath::CubicInOut},
      {&VoEaseMath::ExpoIn, &VoEaseMath::ExpoOut, &VoEaseMath::ExpoInOut},
      {&VoEaseMath::QuadIn, &VoEaseMath::QuadOut, &VoEaseMath::QuadInOut},
      {&VoEaseMath::QuartIn, &VoEaseMath::QuartOut, &VoEaseMath::QuartInOut},
      {&VoEaseMath::QuintIn, &VoEaseMath::QuintOut, &VoEaseMath::QuintInOut},
      {&VoEaseMath::SineIn, &VoEaseMath::SineOut, &VoEaseMath::SineInOut},
  };
  // kCurve below evaluates this at compile time, where an index outside the table, such as a
  // family without a row, fails to compile.
  return kCurves[static_cast<int>(family)][static_cast<int>(form)];
}
}  // namespace detail

// Declared ahead because StartAction names the state template before its definition.
template <EaseFamily kFamily, EaseForm kForm>
class VoCurveEaseState;

// One form of a curve family: the inner action receives the curve of t. Reversed, an In ease
// becomes the Out ease of its family around the reversed inner action, and the other way round.
template <EaseFamily kFamily, EaseForm kForm>
class VoCurveEase : public CustomActionEase {
 public:
  using CustomActionEase::CustomActionEase;

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override {
    return std::make_shared<VoCurveEaseState<kFamily, kForm>>(Self<VoCurveEase>(), target);
  }
  // Playing a curve f backwards around a reversed action needs the curve 1 - f(1 - t), so the swap
  // relies on In and Out being such mirrors of each other. For an In curve of t * t, the Out value
  // at t = 0.25 is 1 - 0.75 * 0.75 = 0.4375. InOut maps to itself, which relies on its being its
  // own mirror.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override {
    auto inner = ReversedInner();
    // Reversing twice gives the first form again, so the In and Out templates refer only to each
    // other. An inner action that cannot be reversed makes the result null.
    return inner ? std::make_shared<VoCurveEase<kFamily, ReversedForm(kForm)>>(std::move(inner)) : nullptr;
  }
};

// The run of a curve ease. It holds no data of its own beyond the base, since the curve is part of
// the type.
template <EaseFamily kFamily, EaseForm kForm>
class VoCurveEaseState : public CustomActionEaseState {
 public:
  using CustomActionEaseState::CustomActionEaseState;

  // The curve's result is passed on unclamped, so the inner run must cope with progress below 0 or
  // above 1, as Back curves overshoot.
  void Update(float t) override { InnerActionState().Update(kCurve(t)); }

 private:
  // A constant shared by all runs of this type, so no lookup happens per update.
  static constexpr detail::EaseCurve kCurve = detail::CurveOf(kFamily, kForm);
};

using VoEaseBackIn = VoCurveEase<EaseFamily::Back, EaseForm::In>;
using VoEaseBackOut = VoCurveEase<EaseFamily::Back, EaseForm::Out>;
using VoEaseBackInOut = VoCurveEase<EaseFamily::Back, EaseForm::InOut>;
using VoEaseBounceIn = VoCurveEase<EaseFamily::Bounce, EaseForm::In>;
using VoEaseBounceOut = VoCurveEase<EaseFamily::Bounce, EaseForm::Out>;
using VoEaseBounceInOut = VoCurveEase<EaseFamily::Bounce, EaseForm::InOut>;
using VoEaseCircIn = VoCurveEase<EaseFamily::Circ, EaseForm::In>;
using VoEaseCircOut = VoCurveEase<EaseFamily::Circ, EaseForm::Out>;
using VoEaseCircInOut = VoCurveEase<EaseFamily::Circ, EaseForm::InOut>;
using VoEaseCubicIn = VoCurveEase<EaseFamily::Cubic, EaseForm::In>;
using VoEaseCubicOut = VoCurveEase<EaseFamily::Cubic, EaseForm::Out>;
using VoEaseCubicInOut = VoCurveEase<EaseFamily::Cubic, EaseForm::InOut>;
using VoEaseExponentialIn = VoCurveEase<EaseFamily::Exponential, EaseForm::In>;
using VoEaseExponentialOut = VoCurveEase<EaseFamily::Exponential, EaseForm::Out>;
using VoEaseExponentialInOut = VoCurveEase<EaseFamily::Exponential, EaseForm::InOut>;
using VoEaseQuadIn = VoCurveEase<EaseFamily::Quad, EaseForm::In>;
using VoEaseQuadOut = VoCurveEase<EaseFamily::Quad, EaseForm::Out>;
using VoEaseQuadInOut = VoCurveEase<EaseFamily::Quad, EaseForm::InOut>;
using VoEaseQuartIn = VoCurveEase<EaseFamily::Quart, EaseForm::In>;
using VoEaseQuartOut = VoCurveEase<EaseFamily::Quart, EaseForm::Out>;
using VoEaseQuartInOut = VoCurveEase<EaseFamily::Quart, EaseForm::InOut>;
using VoEaseQuintIn = VoCurveEase<EaseFamily::Quint, EaseForm::In>;
using VoEaseQuintOut = VoCurveEase<EaseFamily::Quint, EaseForm::Out>;
using VoEaseQuintInOut = VoCurveEase<EaseFamily::Quint, EaseForm::InOut>;
using VoEaseSineIn = VoCurveEase<EaseFamily::Sine, EaseForm::In>;
using VoEaseSineOut = VoCurveEase<EaseFamily::Sine, EaseForm::Out>;
using VoEaseSineInOut = VoCurveEase<EaseFamily::Sine, EaseForm::InOut>;

using VoEaseBackInState = VoCurveEaseState<EaseFamily::Back, EaseForm::In>;
using VoEaseBackOutState = VoCurveEaseState<EaseFamily::Back, EaseForm::Out>;
using VoEaseBackInOutState = VoCurveEaseState<EaseFamily::Back, EaseForm::InOut>;
using VoEaseBounceInState = VoCurveEaseState<EaseFamily::Bounce, EaseForm::In>;
using VoEaseBounceOutState = VoCurveEaseState<EaseFamily::Bounce, EaseForm::Out>;
using VoEaseBounceInOutState = VoCurveEaseState<EaseFamily::Bounce, EaseForm::InOut>;
using VoEaseCircInState = VoCurveEaseState<EaseFamily::Circ, EaseForm::In>;
using VoEaseCircOutState = VoCurveEaseState<EaseFamily::Circ, EaseForm::Out>;
using VoEaseCircInOutState = VoCurveEaseState<EaseFamily::Circ, EaseForm::InOut>;
using VoEaseCubicInState = VoCurveEaseState<EaseFamily::Cubic, EaseForm::In>;
using VoEaseCubicOutState = VoCurveEaseState<EaseFamily::Cubic, EaseForm::Out>;
using VoEaseCubicInOutState = VoCurveEaseState<EaseFamily::Cubic, EaseForm::InOut>;
using VoEaseExponentialInState = VoCurveEaseState<EaseFamily::Exponential, EaseForm::In>;
using VoEaseExponentialOutState = VoCurveEaseState<EaseFamily::Exponential, EaseForm::Out>;
using VoEaseExponentialInOutState = VoCurveEaseState<EaseFamily::Exponential, EaseForm::InOut>;
using VoEaseQuadInState = VoCurveEaseState<EaseFamily::Quad, EaseForm::In>;
using VoEaseQuadOutState = VoCurveEaseState<EaseFamily::Quad, EaseForm::Out>;
using VoEaseQuadInOutState = VoCurveEaseState<EaseFamily::Quad, EaseForm::InOut>;
using VoEaseQuartInState = VoCurveEaseState<EaseFamily::Quart, EaseForm::In>;
using VoEaseQuartOutState = VoCurveEaseState<EaseFamily::Quart, EaseForm::Out>;
using VoEaseQuartInOutState = VoCurveEaseState<EaseFamily::Quart, EaseForm::InOut>;
using VoEaseQuintInState = VoCurveEaseState<EaseFamily::Quint, EaseForm::In>;
using VoEaseQuintOutState = VoCurveEaseState<EaseFamily::Quint, EaseForm::Out>;
using VoEaseQuintInOutState = VoCurveEaseState<EaseFamily::Quint, EaseForm::InOut>;
using VoEaseSineInState = VoCurveEaseState<EaseFamily::Sine, EaseForm::In>;
using VoEaseSineOutState = VoCurveEaseState<EaseFamily::Sine, EaseForm::Out>;
using VoEaseSineInOutState = VoCurveEaseState<EaseFamily::Sine, EaseForm::InOut>;

}  // namespace qb
