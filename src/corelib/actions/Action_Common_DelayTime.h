#pragma once
#include "corelib/actions/ActionBase.h"

namespace qb {

// A pause of delayTime_ seconds after the parent's end; never parallel.
class Action_Common_DelayTime : public ActionKind<Action_Common_DelayTime> {
 public:
  static constexpr const char* kTypeName = "Action_Common_DelayTime";
  static std::string GetActionTypeName() { return "延时行为"; }
  Action_Common_DelayTime() { ShowSettings(false, false, true); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  bool ignoreTimeScale_ = true;

  void OnCloned() override { ignoreTimeScale_ = true; }
};

}  // namespace qb
