#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

// A loaded scene: its root objects in order (inactive ones included).
class Scene {
 public:
  const std::string& name() const { return name_; }
  // The scene's resource path, as the register of scenes keys it ("Scenes/<name>").
  std::string path() const { return "Scenes/" + name_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  bool isLoaded() const { return loaded_; }

 private:
  friend class SceneLoader;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  // Only the scene loader makes scenes, each loaded from the start.
  explicit Scene(std::string name) : name_(std::move(name)), loaded_(true) {}
  void AddRoot(GameObject* object);
  void RemoveRoot(GameObject* object);

  std::string name_;
  std::vector<GameObject*> roots_;
  bool loaded_ = false;
};

// Scenes are loaded by name, in single mode: the load is applied between frames, never inside
// an update. The old scene's objects are destroyed (persistent objects survive), the new
// scene's objects are built from the code builder registered under its name, else from the
// scene document "Scenes/<name>" (a JSON object with an "objects" array of object trees, the
// template format), their Awake hooks run, then the scene-loaded listeners in subscription
// order. Start hooks come with the next frame.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(std::string name, Builder builder);
  // Requests a load; the last request of a frame wins. Unknown names are logged and ignored.
  static void LoadScene(std::string name);
  static bool IsLoadPending();
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  // Every loaded scene, the persistent one last.
  static std::vector<Scene*> LoadedScenes();

  // (scene, load mode name: "Single")
  static Event<Scene*, std::string_view>& sceneLoaded();
  // (previous active, new active)
  static Event<Scene*, Scene*>& activeSceneChanged();

  static const Builder* FindBuilder(std::string_view name);
};

}  // namespace engine
