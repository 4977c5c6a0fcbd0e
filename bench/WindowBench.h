#pragma once
// A window benchmark's scene: the screens' component kinds, the window manager and its tween
// actions, a camera and an event system, and a loaded player record; Finish drains the saves
// and resets the managers.
#include "CacheBench.h"
#include "corelib/CorelibComponents.h"
#include "corelib/actions/GameActionManager.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "scene/SceneComponents.h"
#include "screens/ScreensComponents.h"
#include "services/record/UserManager.h"

struct WindowBench : CacheBench {
  explicit WindowBench(const std::string& name) : CacheBench(name) {
    engine::Screen::SetSize(720, 1280);
    qb::RegisterSceneComponents();
    qb::RegisterCorelibComponents();
    qb::RegisterScreensComponents();
    qb::UI_Manager::OnInitializeLoad();
    qb::GameActionManager::GetInstance()->InitWhenGameActionRefresh();
    engine::SceneManager::Register("bench", [](engine::Scene&) {
      auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
      camera->gameObject()->SetTag("MainCamera");
      engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    });
    engine::SceneManager::LoadScene("bench");
    engine->Step();
    qb::UserManager::GetInstance()->Load();
  }
  void Finish() {
    Drain();
    qb::UI_Manager::ResetForTests();
    qb::GameActionManager::ResetForTests();
    qb::UserManager::ResetForTests();
  }
};
