/*
 * Chooses the object while the sequence is built and destroys it from a callback at playback. A
 * live handle wins over the path, which is searched from the animated object's transform.
 */
#include "corelib/actions/Action_SceneObject_Destory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/DocumentReader.h"

namespace qb {

std::shared_ptr<engine::Tween> Action_SceneObject_Destory::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) {
  engine::GameObject* victim = WillDestorySceneObject_.Get();
  if (!victim && obj && !willDestoryPath_.empty())
    if (engine::Transform* found = obj->transform()->Find(willDestoryPath_)) victim = found->gameObject();
  if (!victim || !parentSequence) return nullptr;
  // The delay is passed to Destroy, so it counts from the moment the callback fires. The handle
  // covers a target that is already gone by then.
  AppendCallback(*parentSequence, [target = engine::Handle<engine::GameObject>(victim), delay = delayTime_] {
    if (engine::GameObject* o = target.Get()) engine::Destroy(o, delay);
  });
  return nullptr;
}

void Action_SceneObject_Destory::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  // The key bears the handle's name but fills the path; the handle itself is not read from the
  // document.
  willDestoryPath_ = engine::DocumentReader::Text(entry, "WillDestorySceneObject_", willDestoryPath_, where);
}

}  // namespace qb
