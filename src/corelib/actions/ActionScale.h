/*
 * Declares the scaling element, whose timing, ease and direction come from ActionTweenBase.
 */
#pragma once
#include "corelib/actions/ActionTweenBase.h"
#include "engine/core/Math.h"

namespace qb {

// Tweens the animated object's local scale.
class ActionScale : public ActionKind<ActionScale, ActionTweenBase> {
 public:
  static constexpr const char* kTypeName = "ActionScale";
  static std::string GetActionTypeName() { return "Transform/缩放行为"; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  // Handed to the scale tween as its end value; since relative_ starts as true, Link marks that
  // value as relative unless the document says otherwise.
  engine::Vec3 scale_{1, 1, 1};
};

}  // namespace qb
