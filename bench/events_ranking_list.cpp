// A headless frame of the ranking page's world board of 100 players while it is scrolled over
// all its rows, top to bottom: only the rows in view and the look-ahead exist, so a frame stays
// under 6 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "CacheBench.h"
#include "corelib/CorelibComponents.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingScroller.h"
#include "events/EventsComponents.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/leaderboard/UIFormRanking.h"
#include "events/leaderboard/WeeklyScrollerController.h"
#include "scene/SceneComponents.h"
#include "screens/ScreensComponents.h"
#include "services/record/UserManager.h"
#include "services/tables/RunDataManager.h"

namespace {

void BM_WorldBoardFrameWhileScrolled(benchmark::State& state) {
  CacheBench bench("ranking");
  engine::Screen::SetSize(720, 1280);
  engine::SortingLayers::Reset();
  // Components are registered before the page prefab is instantiated, since the code below relies
  // on finding a UIFormRanking on it.
  qb::RegisterSceneComponents();
  qb::RegisterCorelibComponents();
  qb::RegisterScreensComponents();
  qb::RegisterEventsComponents();
  qb::UI_Manager::OnInitializeLoad();
  qb::UserManager::GetInstance()->Load();
  qb::RunDataManager::GetInstance()->Load();
  qb::LeaderboardSystem::GetInstance()->InitNames();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto page = engine::Prefab::Load("Prefabs/MainMenu/Page_Ranking");
  auto* ranking = page->Instantiate(canvas->transform())->GetComponent<qb::UIFormRanking>();
  ranking->players_leaderboard->SetActive(true);
  ranking->weekly_contest->SetActive(false);
  bench.engine->Run(2);
  qb::LeaderBoardData board;
  board.status = 1;
  // Rank rises as level and stars fall: i = 0 gives rank 1, level 2500 and 7000 stars, i = 99
  // gives rank 100, level 2401 and 6901 stars.
  for (int i = 0; i < 100; ++i) {
    qb::UserData row;
    row.u = "uid-" + std::to_string(i);
    row.r = i + 1;
    row.lv = 2500 - i;
    row.star = 7000 - i;
    // Multiples of 3 get a nick of their own (Player0, Player3, ... Player99, 34 rows); the other
    // 66 share one.
    row.uInfo.nick = i % 3 ? "You" : "Player" + std::to_string(i);
    board.data.push_back(row);
  }
  qb::WeeklyScrollerController* list = ranking->scrollview_world.Get();
  list->SetData(board);
  engine::RecyclingScroller* scroller = list->myScroller.Get();
  // Taken after SetData, so the scroll size reflects the filled list. A 300th of it per frame
  // crosses the list in about 300 frames, whatever its height.
  float step = scroller->ScrollSize() / 300;
  float position = 0;
  for (auto _ : state) {
    // Moving before the frame step makes each timed frame include the scroller's response to a new
    // offset. Past the end the position jumps back to the top, so any iteration count works.
    position += step;
    if (position > scroller->ScrollSize()) position = 0;
    scroller->SetScrollPosition(position);
    bench.engine->Step();
  }
  state.counters["cells"] = static_cast<double>(scroller->CreatedCellCount());
  // The benchmark library may call this function several times while settling on an iteration
  // count, and these singletons outlive each call, so they are reset here.
  qb::LeaderboardSystem::ResetForTests();
  qb::UI_Manager::ResetForTests();
  qb::UserManager::ResetForTests();
}

}  // namespace

BENCHMARK(BM_WorldBoardFrameWhileScrolled)->Unit(benchmark::kMillisecond);
