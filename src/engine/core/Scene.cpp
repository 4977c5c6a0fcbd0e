/*
 * Keeps a scene's list of root objects and offers static entry points to scene loading. Apart from
 * a process-wide table of scene builders, the static functions hold no state and forward to the
 * engine. Those that use Engine::Instance answer false, nullptr or an empty list when there is no
 * engine; loading and the two events go through Engine::Current.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Scene::AddRoot(GameObject* object) { roots_.push_back(object); }

void Scene::RemoveRoot(GameObject* object) {
  // The other roots keep their order, and an object that is not in the list is ignored.
  auto it = std::find(roots_.begin(), roots_.end(), object);
  if (it != roots_.end()) roots_.erase(it);
}

namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
  static std::map<std::string, SceneManager::Builder, std::less<>> builders;
  return builders;
}
}  // namespace

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) {
  auto it = Builders().find(name);
  // Points into the map, whose nodes do not move, so the pointer holds while other names are
  // registered.
  return it == Builders().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(std::string name) { Engine::Current().scenes().Request(std::move(name)); }

bool SceneManager::IsLoadPending() {
  Engine* engine = Engine::Instance();
  return engine && engine->scenes().isPending();
}

Scene* SceneManager::GetActiveScene() {
  Engine* engine = Engine::Instance();
  return engine ? engine->activeScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  Engine* engine = Engine::Instance();
  // A scene that has not finished loading is refused, and the active scene stays as it was.
  if (!engine || !scene || !scene->isLoaded()) return false;
  engine->scenes().SetActive(scene);
  return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  Engine* engine = Engine::Instance();
  return engine ? engine->loadedScenes() : std::vector<Scene*>{};
}

Event<Scene*, std::string_view>& SceneManager::sceneLoaded() { return Engine::Current().scenes().sceneLoaded(); }

Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return Engine::Current().scenes().activeSceneChanged(); }

}  // namespace engine
