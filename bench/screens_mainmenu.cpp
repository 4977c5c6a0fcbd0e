// A headless frame of the home page while the map is flung over all its cells, top to bottom:
// only the cells in view and the look-ahead exist, so a frame stays far below 4 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "CacheBench.h"
#include "corelib/CorelibComponents.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "events/EventsComponents.h"
#include "scene/SceneComponents.h"
#include "screens/ScreensComponents.h"
#include "screens/cover/ShellScenes.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/map/ScrollerController.h"
#include "services/record/UserManager.h"

namespace {

void BM_HomePageFrameWhileFlung(benchmark::State& state) {
  CacheBench bench("mainmenu");
  engine::Screen::SetSize(720, 1280);
  engine::SortingLayers::Reset();
  qb::RegisterSceneComponents();
  qb::RegisterCorelibComponents();
  qb::RegisterScreensComponents();
  qb::RegisterEventsComponents();  // the pager's event pages
  qb::UI_Manager::OnInitializeLoad();
  qb::ShellScenes::Register();
  qb::UserManager::GetInstance()->Load();
  qb::UserManager::GetInstance()->SetTopLevelId(2500);
  engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kMainScene));
  bench.engine->Run(2);
  auto* pager = engine::GameObject::Find("pager")->GetComponent<qb::MainScrollerController>();
  auto* home = dynamic_cast<qb::UIFormMainMenu*>(pager->Page(qb::MainScrollerController::kHomePage));
  engine::RecyclingScroller* map = home->scrollerController->scroller();
  float step = map->ScrollSize() / 600;
  float position = 0;
  for (auto _ : state) {
    position += step;
    if (position > map->ScrollSize()) position = 0;
    map->SetScrollPosition(position);
    bench.engine->Step();
  }
  state.counters["cells"] = static_cast<double>(map->CreatedCellCount());
  qb::UI_Manager::ResetForTests();
  qb::UserManager::ResetForTests();
}

}  // namespace

BENCHMARK(BM_HomePageFrameWhileFlung)->Unit(benchmark::kMillisecond);
