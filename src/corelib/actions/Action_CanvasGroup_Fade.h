#pragma once
#include "corelib/actions/ActionTweenBase.h"

namespace qb {

// Tweens the alpha of the animated object's canvas group (always with the ease kind; an object
// without a canvas group gets nothing).
class Action_CanvasGroup_Fade : public ActionKind<Action_CanvasGroup_Fade, ActionTweenBase> {
 public:
  static constexpr const char* kTypeName = "Action_CanvasGroup_Fade";
  static std::string GetActionTypeName() { return "CanvasGroup/透明度"; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  bool IsApplyToCreate(engine::GameObject* obj) const override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  float opacity_ = 1;
};

}  // namespace qb
