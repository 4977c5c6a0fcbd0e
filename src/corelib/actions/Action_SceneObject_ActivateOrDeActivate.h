#pragma once
#include "corelib/actions/ActionBase.h"

namespace qb {

// Sets (or, with reverseSet, flips) the animated object's active state after the parent's end.
class Action_SceneObject_ActivateOrDeActivate : public ActionKind<Action_SceneObject_ActivateOrDeActivate> {
 public:
  static constexpr const char* kTypeName = "Action_SceneObject_ActivateOrDeActivate";
  static std::string GetActionTypeName() { return "SceneObject/激活与解除激活"; }
  Action_SceneObject_ActivateOrDeActivate() { ShowSettings(false, false, false); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  bool activate = true;
  bool reverseSet = false;
};

}  // namespace qb
