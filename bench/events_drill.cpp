// A 30-row drilling in the drill window: every headless frame of the drilling (the wall
// scrolling, rows breaking with their bursts and coins, rows added below) should stay well
// under 6 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "WindowBench.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "events/EventsComponents.h"
#include "events/drill/DrillSystem.h"
#include "events/drill/UIFormDrill.h"
#include "scene/AssetManager.h"
#include "services/tables/RunDataManager.h"

namespace {

const char* kSeason =
    R"({"status":1,"msg":"","data":[{"id":3,"start_level":10,"init_floor_num":40,"floor_num_change_interval":2,)"
    R"("floor_num_change":5,"final_floor_num":60,"ttl":86400,"rewards":[[{"goods_type":0,"goods_num":200}],)"
    R"([{"goods_type":1,"goods_num":2}],[{"goods_type":3,"goods_num":3}],[{"goods_type":4,"goods_num":4}],)"
    R"([{"goods_type":6,"goods_num":1}]]}]})";

void BM_DrillingFrame(benchmark::State& state) {
  WindowBench bench("drill");
  qb::RegisterEventsComponents();
  qb::UserManager::GetInstance()->SetTopLevelId(50);
  qb::RunDataManager::GetInstance()->Load();
  qb::AssetManager::GetInstance().Load();
  qb::DrillSystem* drill = qb::DrillSystem::GetInstance();
  drill->Load();
  drill->ApplySeasonReply(kSeason, false);
  drill->SetTeach(true);
  drill->SetFuelCount(10);
  auto* window = qb::UI_ManagerEx::PopUpForm<qb::UIFormDrill>(qb::UI_Manager::GetInstance());
  if (!window || !window->btn_start) {
    state.SkipWithError("the drill window did not open");
    return;
  }
  bench.engine->Run(10);
  engine::PointerEventData data;
  window->btn_start->GetComponent<qb::UI_EventExtend>()->OnPointerClick(data);
  // 0.85 s before the wall moves, then 30 rows of travel.
  bench.engine->Run(51);
  for (auto _ : state) bench.engine->Step();
  state.counters["rows"] = static_cast<double>(window->_curRow);
  qb::DrillSystem::ResetForTests();
  qb::AssetManager::ResetForTests();
  bench.Finish();
}

}  // namespace

BENCHMARK(BM_DrillingFrame)->Iterations(270)->Unit(benchmark::kMillisecond);
