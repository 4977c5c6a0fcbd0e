// A player dragging the settings window's music slider: each frame moves the slider, which
// stores the volume and saves the player record, then the frame runs. None may take more than a
// 16 ms frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "CacheBench.h"
#include "corelib/CorelibComponents.h"
#include "corelib/actions/GameActionManager.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "scene/SceneComponents.h"
#include "screens/ScreensComponents.h"
#include "screens/settings/UIFormOption.h"
#include "services/record/UserManager.h"

namespace {

void BM_SliderDragFrame(benchmark::State& state) {
  CacheBench bench("option");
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
  bench.engine->Step();
  qb::UserManager::GetInstance()->Load();
  auto* option = qb::UI_ManagerEx::PopUpForm<qb::UIFormOption>(qb::UI_Manager::GetInstance());
  if (!option || !option->music_slider) {
    state.SkipWithError("the settings window did not open");
    return;
  }
  bench.engine->Run(30);
  int frame = 0;
  for (auto _ : state) {
    // from 0 to the right end and back, as a finger sweeps
    option->music_slider->SetValue(std::fabs(std::sin(frame++ * 0.05f)));
    bench.engine->Step();
  }
  bench.Drain();
  qb::UI_Manager::ResetForTests();
  qb::GameActionManager::ResetForTests();
  qb::UserManager::ResetForTests();
}

}  // namespace

BENCHMARK(BM_SliderDragFrame)->Iterations(60)->Unit(benchmark::kMillisecond);
