#pragma once
// A shell window opened by name from the shipped registers, as the game opens it, in a scene
// with a camera and an event system, over a fresh player record; its headless picture is
// written to screenshots/<name>.png in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "corelib/CorelibComponents.h"
#include "corelib/actions/GameActionManager.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/EventSystem.h"
#include "support/Screenshot.h"
#include "engine_sdl/TtfFonts.h"
#include "events/EventsComponents.h"
#include "foundation/FileCacheUtil.h"
#include "scene/SceneComponents.h"
#include "events/EventsComponents.h"
#include "screens/ScreensComponents.h"
#include "events/EventsComponents.h"
#include "services/record/UserManager.h"

namespace e2etest {

// What the game sets up on a new engine before its first scene: the design screen, the real
// font, every layer's component kinds (the live events' too), the file cache and window manager
// before the scene and the tween actions after it.
inline std::unique_ptr<engine::Engine> StartShellEngine() {
  auto engine = std::make_unique<engine::Engine>();
  engine::Screen::SetSize(720, 1280);
  engine::SortingLayers::Reset();
  engine::TextMeasurer::Install(&engine::TtfFonts::Instance());
  qb::RegisterSceneComponents();
  qb::RegisterCorelibComponents();
  qb::RegisterScreensComponents();
  qb::RegisterEventsComponents();
  engine->AddBeforeFirstSceneHook(&qb::FileCacheUtil::LoadCacheFileName);
  engine->AddBeforeFirstSceneHook(&qb::UI_Manager::OnInitializeLoad);
  qb::GameActionManager::InstallOn(*engine);
  return engine;
}

class ShellWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = StartShellEngine();
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    });
    engine::SceneManager::Register("shell", [](engine::Scene&) {
      engine::Camera::CreateMain();
      engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    });
    engine::SceneManager::LoadScene("shell");
    engine_->Step();
    qb::UserManager::GetInstance()->Load();
  }
  void TearDown() override {
    qb::UI_Manager::ResetForTests();
    qb::GameActionManager::ResetForTests();
    qb::UserManager::ResetForTests();
    engine_.reset();
    qb::FileCacheUtil::ResetForTests();
    engine::Log::SetSink(previousSink_);
    engine::TextMeasurer::Install(nullptr);
    engine::SortingLayers::Reset();
    engine::Settings::Reset();
  }

  // The window opened as a pop-up, a few frames ago.
  template <class T>
  T* Open() {
    T* window = qb::UI_ManagerEx::PopUpForm<T>(qb::UI_Manager::GetInstance());
    if (window) Frames(3);
    return window;
  }
  // A layout object (a component's, or an object) that may be missing is shown.
  template <class T>
  static bool Shown(const engine::Handle<T>& object) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return object && object->activeInHierarchy();
    else
      return object && object->gameObject()->activeInHierarchy();
  }
  bool IsOpen(const std::string& name) const { return qb::UI_Manager::GetInstance()->IsWindowExist(name); }
  void Frames(int n) { engine_->Run(n); }
  // The frame drawn headless, also written to screenshots/<name>.png.
  static std::optional<engine::Bitmap> Picture(const std::string& name) { return testsupport::Screenshot(name); }
  static float Distance(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
  }
  static engine::Color Texel(const char* sprite, int x, int y) {
    auto s = engine::SpriteAtlas::Find("Art/ui", sprite);
    return s ? s->texture()->GetPixel(s->rect().x + x, s->rect().y + y) : engine::Color::Clear();
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::Log::Sink previousSink_;
  std::vector<std::string> problems;
};

}  // namespace e2etest
