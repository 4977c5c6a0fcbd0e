// The scene's aim line on a full board: all 140 aim angles (20 to 159 degrees) traced with the
// engine's rays at the balls' colliders and the walls.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "board/fakes/BoardText.h"
#include "engine/core/Engine.h"
#include "play/GameLayer.h"
#include "play/control/GameSceneContent.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"
#include "scene/AssetManager.h"
#include "scene/SceneComponents.h"

namespace {

void BM_TraceEveryAimAngleOnAFullBoard(benchmark::State& state) {
  engine::Engine engine;
  qb::RegisterSceneComponents();
  qb::AssetManager::GetInstance().Load();
  std::vector<std::string_view> rows;
  for (int r = 0; r < 12; ++r) rows.push_back(r % 2 ? " 1 2 3 4 5 6 1 2 3 4" : "1 2 3 4 5 6 1 2 3 4 5");
  qb::GameLayer* layer = qb::GameLayer::Create();
  qb::GameSceneContent::AddWalls(*layer);
  layer->InitWith(qb::testing::BoardText::Meta(rows, std::vector<std::string_view>{"colors 1 2 3 4 5 6"}), qb::LevelType::eNormal, 1);
  for (int i = 0; i < 180; ++i) engine.Step();  // the board has slid in and rests
  qb::AimLine& aim = *layer->GetBattery()->GetAimLine();
  for (auto _ : state) {
    size_t points = 0;
    for (int angle = 20; angle < 160; ++angle) points += aim.GetAimLineData(static_cast<float>(angle), false).path.size();
    benchmark::DoNotOptimize(points);
  }
}
BENCHMARK(BM_TraceEveryAimAngleOnAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
