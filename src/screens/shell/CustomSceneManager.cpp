#include "screens/shell/CustomSceneManager.h"

#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "screens/shell/UIFormCloud.h"

namespace qb {

namespace {
UIFormCloud* OpenCurtain() {
  UI_Manager* manager = UI_Manager::GetInstance();
  return manager ? UI_ManagerEx::PopUpForm<UIFormCloud>(manager) : nullptr;
}
}  // namespace

void CustomSceneManager::Awake() {
  // Subscribed after the window manager (which subscribes before the first scene), so the new
  // scene's layers exist when the curtain opens there.
  sceneLoadedToken_ = engine::SceneManager::sceneLoaded().Add([this](engine::Scene*, std::string_view) { OnSceneLoaded(); });
}

void CustomSceneManager::OnDestroy() {
  engine::SceneManager::sceneLoaded().Remove(sceneLoadedToken_);
  Singleton<CustomSceneManager>::OnDestroy();
}

void CustomSceneManager::LoadScene(const std::string& sceneName, bool isShowAni) {
  if (!isShowAni) {
    engine::SceneManager::LoadScene(sceneName);
    return;
  }
  if (IsSwitching()) {
    engine::Log::Warning("[ CustomSceneManager:] switch to {} ignored: a switch is under way", sceneName);
    return;
  }
  activeSceneChanged = [this] { ReopenCurtain(); };
  // Counters and slides of the old scene must never complete over the new one.
  engine::TweenManager::Instance().KillAll(false);
  if (UIFormCloud* curtain = OpenCurtain()) {
    curtain->InitWith(true, [sceneName] { engine::SceneManager::LoadScene(sceneName); });
    return;
  }
  engine::SceneManager::LoadScene(sceneName);
}

void CustomSceneManager::OnSceneLoaded() {
  // The step clears the field it is held in: run a copy.
  if (std::function<void()> step = activeSceneChanged) step();
}

void CustomSceneManager::ReopenCurtain() {
  if (UIFormCloud* curtain = OpenCurtain()) curtain->InitWith(false, nullptr);
  activeSceneChanged = nullptr;
}

}  // namespace qb
