#pragma once
#include "corelib/actions/ActionTweenBase.h"
#include "engine/core/Math.h"

namespace qb {

// Tweens the animated object's world or local position, on all axes or on one.
class Action_Transform_Move : public ActionKind<Action_Transform_Move, ActionTweenBase> {
 public:
  enum class AxisType { X = 0, Y = 1, Z = 2 };
  static constexpr const char* kTypeName = "Action_Transform_Move";
  static std::string GetActionTypeName() { return "Transform/移动行为(世界或本地坐标系)"; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  bool useWorldCoordinate = false;
  engine::Vec3 position_;
  float separateAxisValue_ = 0;
  bool separateCoordinateAxis_ = false;
  AxisType axisType_ = AxisType::X;
};

}  // namespace qb
