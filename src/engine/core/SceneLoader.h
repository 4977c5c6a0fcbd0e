#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class DestructionQueue;
class Scene;

// Holds the loaded scene and the persistent one, and applies a requested load between frames
// (see SceneManager for what a load does).
class SceneLoader {
 public:
  explicit SceneLoader(DestructionQueue& destruction);
  ~SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  Scene* active() const { return active_; }
  Scene* persistent() const { return persistent_.get(); }
  // The loaded scene, then the persistent one.
  std::vector<Scene*> loaded() const;
  void SetActive(Scene* scene);

  // The last request before the frame wins.
  void Request(std::string name) { pending_ = std::move(name); }
  bool isPending() const { return !pending_.empty(); }
  void ApplyPending();

  // Run once: before the first scene is built, and after its Awake hooks and scene-loaded
  // listeners.
  void AddBeforeFirstSceneHook(std::function<void()> hook) { beforeFirst_.push_back(std::move(hook)); }
  void AddAfterFirstSceneHook(std::function<void()> hook) { afterFirst_.push_back(std::move(hook)); }

  Event<Scene*, std::string_view>& sceneLoaded() { return sceneLoaded_; }
  Event<Scene*, Scene*>& activeSceneChanged() { return activeSceneChanged_; }

 private:
  DestructionQueue& destruction_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::string pending_;
  bool firstLoaded_ = false;
  std::vector<std::function<void()>> beforeFirst_;
  std::vector<std::function<void()>> afterFirst_;
  Event<Scene*, std::string_view> sceneLoaded_;
  Event<Scene*, Scene*> activeSceneChanged_;
};

}  // namespace engine
