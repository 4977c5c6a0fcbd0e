#include "screens/cover/ShellScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "screens/cover/LoadControl.h"

namespace qb {

namespace {
void AddCameraAndEvents() {
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->SetTag("MainCamera");
  camera->transform()->SetPosition({0, 0, -10});
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}
}  // namespace

void ShellScenes::Register() {
  engine::SceneManager::Register(std::string(kLoading), [](engine::Scene&) {
    AddCameraAndEvents();
    engine::GameObject::Create("LoadControl")->AddComponent<LoadControl>();
  });
  for (std::string_view name : {kMainScene, kGameScene})
    engine::SceneManager::Register(std::string(name), [](engine::Scene&) { AddCameraAndEvents(); });
}

}  // namespace qb
