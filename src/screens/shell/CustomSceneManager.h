#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "foundation/Singleton.h"

namespace qb {

// The one way to switch between the scenes, optionally behind the cloud curtain: the curtain
// closes over the old scene, the new scene loads when it has closed, and a new curtain opens
// away from the new scene once the window manager has rebuilt its layers there. It lives for
// the whole run, across scene loads.
class CustomSceneManager : public Singleton<CustomSceneManager> {
 public:
  // Switches to the scene of that name. An animated switch asked for while another is under
  // way is ignored (logged): a second curtain would close over the first and the scene load
  // would be asked for twice.
  void LoadScene(const std::string& sceneName, bool isShowAni);
  // An animated switch is under way (from its start until the new scene's curtain opens).
  bool IsSwitching() const { return static_cast<bool>(activeSceneChanged); }

  // What to do once the next scene has loaded.
  std::function<void()> activeSceneChanged;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded();
  void ReopenCurtain();

  engine::Event<>::Token sceneLoadedToken_ = 0;
};

}  // namespace qb
