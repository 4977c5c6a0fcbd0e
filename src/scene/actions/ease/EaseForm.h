#pragma once

namespace qb {

// The three forms of an ease family, and the form that plays a form backwards.
enum class EaseForm { In, Out, InOut };

constexpr EaseForm ReversedForm(EaseForm form) {
  return form == EaseForm::In ? EaseForm::Out : form == EaseForm::Out ? EaseForm::In : EaseForm::InOut;
}

}  // namespace qb
