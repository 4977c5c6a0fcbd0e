#pragma once
#include "corelib/actions/ActionBase.h"

namespace qb {

// Shared steps of the kinds that tween one property of the animated object (move, rotate,
// scale, fade): the ease, real time, the delay, the direction (to or from, relative or not) and
// the place in the parent.
class ActionTweenBase : public ActionBase {
 public:
  ActionTweenBase() { ShowSettings(true, true, true); }
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;
  void OnCloned() override { ignoreTimeScale_ = true; }

  float duration_ = 1;
  bool relative_ = true;
  bool from_ = false;
  bool ignoreTimeScale_ = true;

 protected:
  // Sets tween up and places it at its time in parent; useCurve lets the curve setting apply.
  // Returns tween, or none for no tween or no parent.
  std::shared_ptr<engine::Tween> Link(std::shared_ptr<engine::Tween> tween, engine::Sequence* parent, bool useCurve) const;
};

}  // namespace qb
