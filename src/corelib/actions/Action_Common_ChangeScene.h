#pragma once
#include "corelib/actions/ActionBase.h"

namespace qb {

// Loads the scene scenePath_ in place of the current one after the parent's end.
class Action_Common_ChangeScene : public ActionKind<Action_Common_ChangeScene> {
 public:
  static constexpr const char* kTypeName = "Action_Common_ChangeScene";
  static std::string GetActionTypeName() { return "场景跳转行为"; }
  Action_Common_ChangeScene() { ShowSettings(false, false, false); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  std::string scenePath_;
};

}  // namespace qb
