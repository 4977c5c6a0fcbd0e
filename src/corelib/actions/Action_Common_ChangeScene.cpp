/*
 * Queues a scene load on the parent sequence as a callback, so building the action loads nothing
 * by itself.
 */
#include "corelib/actions/Action_Common_ChangeScene.h"

#include "engine/core/Scene.h"
#include "engine/io/DocumentReader.h"

namespace qb {

std::shared_ptr<engine::Tween> Action_Common_ChangeScene::GetAndLinkTween(engine::GameObject*, engine::Sequence* parentSequence) {
  // The path is copied into the callback, so later edits to scenePath_ don't reach a sequence
  // already built.
  if (parentSequence) AppendCallback(*parentSequence, [path = scenePath_] { engine::SceneManager::LoadScene(path); });
  return nullptr;
}

void Action_Common_ChangeScene::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  scenePath_ = engine::DocumentReader::Text(entry, "scenePath_", scenePath_, where);
}

}  // namespace qb
