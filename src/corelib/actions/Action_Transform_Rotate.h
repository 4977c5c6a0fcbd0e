#pragma once
#include "corelib/actions/ActionTweenBase.h"
#include "engine/core/Math.h"

namespace qb {

// Tweens the animated object's world or local Euler angles (degrees, the short way round).
class Action_Transform_Rotate : public ActionKind<Action_Transform_Rotate, ActionTweenBase> {
 public:
  static constexpr const char* kTypeName = "Action_Transform_Rotate";
  static std::string GetActionTypeName() { return "Transform/旋转行为(世界或本地坐标系)"; }
  Action_Transform_Rotate() { from_ = true; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  bool useWorldCoordinate = false;
  engine::Vec3 rotation_;
};

}  // namespace qb
