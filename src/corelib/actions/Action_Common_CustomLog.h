#pragma once
#include "corelib/actions/ActionBase.h"

namespace qb {

// Writes logInfo to the info log when playback reaches it.
class Action_Common_CustomLog : public ActionKind<Action_Common_CustomLog> {
 public:
  static constexpr const char* kTypeName = "Action_Common_CustomLog";
  static std::string GetActionTypeName() { return "自定义LOG行为"; }
  Action_Common_CustomLog() { ShowSettings(true, false, false); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  std::string logInfo;
};

}  // namespace qb
