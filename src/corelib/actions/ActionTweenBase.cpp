/*
 * Reads the settings common to the property tweens and applies them in Link, which a kind calls
 * with the tween it has just made.
 */
#include "corelib/actions/ActionTweenBase.h"

#include "engine/io/DocumentReader.h"

namespace qb {

using engine::DocumentReader;

void ActionTweenBase::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  duration_ = DocumentReader::Number(entry, "duration_", duration_, where);
  relative_ = DocumentReader::Flag(entry, "relative_", relative_, where);
  from_ = DocumentReader::Flag(entry, "from_", from_, where);
  ignoreTimeScale_ = DocumentReader::Flag(entry, "ignoreTimeScale_", ignoreTimeScale_, where);
}

std::shared_ptr<engine::Tween> ActionTweenBase::Link(std::shared_ptr<engine::Tween> tween, engine::Sequence* parent,
                                                     bool useCurve) const {
  // Without a parent nothing is set up or placed, so such an element does not play on its own
  // through Run.
  if (!tween || !parent) return nullptr;
  // A kind that passes false for useCurve gets easeType_ even when the document selects the curve.
  if (useCurve && actionEaseType_ == ActionEaseType::eAnimationCurve)
    tween->SetEase(easeAnimationCurve_);
  else
    tween->SetEase(easeType_);
  tween->SetIgnoreTimeScale(ignoreTimeScale_).SetDelay(delayTime_);
  // relative_ counts in both directions: it is passed to From or set directly.
  if (from_)
    tween->From(relative_);
  else
    tween->SetRelative(relative_);
  PlaceAtItsTime(*parent, *tween);
  return tween;
}

}  // namespace qb
