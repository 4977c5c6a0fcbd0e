/*
 * Registers a builder function for each of the three scenes under its name. Every builder starts
 * with a camera and an event system, then adds what the scene needs: the start-up controller, the
 * main menu, or the level with its HUD and end windows.
 */
#include "screens/cover/ShellScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "play/control/GameControl.h"
#include "play/control/GameSceneContent.h"
#include "screens/hud/UIFormGame.h"
#include "screens/cover/LoadControl.h"
#include "screens/levelend/LevelEndWindows.h"
#if QB_DEVELOPER_TOOLS
#include "screens/developer/ConsoleSimulator.h"
#endif
#include "services/data/GameData.h"

namespace qb {

namespace {
// Each scene gets its own pair, so a new scene's builder should call this too.
void AddCameraAndEvents() {
  engine::Camera::CreateMain();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}
}  // namespace

void ShellScenes::Register() {
  engine::SceneManager::Register(std::string(kLoading), [](engine::Scene&) {
    AddCameraAndEvents();
    engine::GameObject::Create("LoadControl")->AddComponent<LoadControl>();
  });
  engine::SceneManager::Register(std::string(kMainScene), [](engine::Scene&) {
    AddCameraAndEvents();
    // If the template can't be loaded, the scene is left with only its camera and event system.
    if (auto menu = engine::Prefab::Load(kMainMenuTemplate)) menu->Instantiate();
  });
  engine::SceneManager::Register(std::string(kGameScene), [](engine::Scene&) {
    AddCameraAndEvents();
    // The level id is read when the builder runs, so it must be set before the game scene is
    // loaded.
    GameControl* control = GameSceneContent::Build(GameData::currentLevelId);
    // The HUD over the level, made once the camera is fitted so that its marks are world points.
    if (auto hud = engine::Prefab::Load(UIFormGame::kTemplate))
      if (engine::GameObject* object = hud->Instantiate()) control->battleUI = object->GetComponent<UIFormGame>();
    engine::GameObject::Create("LevelEndWindows")->AddComponent<LevelEndWindows>();
#if QB_DEVELOPER_TOOLS
    // Exists only in builds with QB_DEVELOPER_TOOLS set, so other code can't count on this object.
    engine::GameObject::Create("ConsoleSimulator")->AddComponent<ConsoleSimulator>();
#endif
  });
}

}  // namespace qb
