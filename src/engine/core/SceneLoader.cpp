/*
 * Carries out a requested scene load between frames. It destroys the old scene's objects, builds
 * the new scene from a registered builder or a JSON document, then tells the listeners. An unknown
 * name is logged before anything is torn down, so the current scene stays.
 */
#include "engine/core/SceneLoader.h"

#include <optional>

#include "engine/core/DestructionQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"

namespace engine {

SceneLoader::SceneLoader(DestructionQueue& destruction)
    : destruction_(destruction), scene_(new Scene("Untitled")), persistent_(new Scene("DontDestroyOnLoad")) {
  active_ = scene_.get();
}

SceneLoader::~SceneLoader() = default;

std::vector<Scene*> SceneLoader::loaded() const { return {scene_.get(), persistent_.get()}; }

void SceneLoader::SetActive(Scene* scene) {
  if (scene == active_) return;
  Scene* previous = active_;
  active_ = scene;
  activeSceneChanged_.Invoke(previous, scene);
}

void SceneLoader::ApplyPending() {
  if (pending_.empty()) return;
  // Taken out before the work starts, so a request made by a hook or listener during this load
  // waits for the next call.
  std::string name = std::move(pending_);
  pending_.clear();
  const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
  std::optional<nlohmann::json> document;
  if (!builder) document = Resources::LoadJson("Scenes/" + name);
  if (!builder && !document) {
    Log::Error("Scene \"{}\" is neither registered nor a scene document", name);
    return;
  }
  if (!firstLoaded_)
    for (auto& hook : beforeFirst_) hook();

  // Holds the old scene until the end, so the previous pointer given to the listeners still points
  // to a live object.
  std::unique_ptr<Scene> old = std::move(scene_);
  for (GameObject* root : std::vector<GameObject*>(old->roots())) destruction_.DestroyNow(root);
  destruction_.ProcessDue();
  old->loaded_ = false;

  scene_.reset(new Scene(name));
  Scene* previous = active_;
  active_ = scene_.get();
  if (builder) {
    (*builder)(*scene_);
  } else if (document->contains("objects")) {
    for (const auto& tree : (*document)["objects"]) Prefab::InstantiateTree(tree, nullptr);
  }
  activeSceneChanged_.Invoke(previous, scene_.get());
  sceneLoaded_.Invoke(scene_.get(), "Single");
  if (!firstLoaded_) {
    firstLoaded_ = true;
    for (auto& hook : afterFirst_) hook();
  }
}

}  // namespace engine
