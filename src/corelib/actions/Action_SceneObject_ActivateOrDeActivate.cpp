/*
 * Queues a change of the object's active state on the parent sequence. The object is kept as a
 * handle and looked up again at playback, because it may be destroyed in between.
 */
#include "corelib/actions/Action_SceneObject_ActivateOrDeActivate.h"

#include "engine/core/GameObject.h"
#include "engine/io/DocumentReader.h"

namespace qb {

using engine::DocumentReader;

std::shared_ptr<engine::Tween> Action_SceneObject_ActivateOrDeActivate::GetAndLinkTween(engine::GameObject* obj,
                                                                                        engine::Sequence* parentSequence) {
  if (!parentSequence) return nullptr;
  AppendCallback(*parentSequence, [target = engine::Handle<engine::GameObject>(obj), activate = activate, reverse = reverseSet] {
    engine::GameObject* o = target.Get();
    // The flip reads the state when the callback fires, not when the sequence is built, so two
    // firings bring an active object back to active. With reverseSet on, activate has no effect.
    if (o) o->SetActive(reverse ? !o->activeSelf() : activate);
  });
  return nullptr;
}

void Action_SceneObject_ActivateOrDeActivate::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  activate = DocumentReader::Flag(entry, "activate", activate, where);
  reverseSet = DocumentReader::Flag(entry, "reverseSet", reverseSet, where);
}

}  // namespace qb
