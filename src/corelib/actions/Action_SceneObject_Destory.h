#pragma once
#include "corelib/actions/ActionBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace qb {

// Destroys a chosen object delayTime_ seconds after the parent's end. A document names the
// object by its path below the animated object ("WillDestorySceneObject_").
class Action_SceneObject_Destory : public ActionKind<Action_SceneObject_Destory> {
 public:
  static constexpr const char* kTypeName = "Action_SceneObject_Destory";
  static std::string GetActionTypeName() { return "SceneObject/销毁"; }
  Action_SceneObject_Destory() { ShowSettings(false, false, true); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;

  engine::Handle<engine::GameObject> WillDestorySceneObject_;
  std::string willDestoryPath_;
};

}  // namespace qb
