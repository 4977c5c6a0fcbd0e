// The play layer's board view at its largest: the views of a full 100 x 11 board (1,100 balls
// with their colliders) built and placed on their cells, every cell's ball found by its tag, and
// an idle frame of the engine with that board; and a level of 100 iced rows started on the play
// layer, its frames while the turn waits for a shot (the turn's step and the idle shine).
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "play/GameLayer.h"
#include "play/piece/Bubble.h"
#include "scene/AssetManager.h"
#include "scene/SceneComponents.h"

namespace {
constexpr int kRows = 100;

// An engine with the art loaded and a play layer on a board of 100 full rows.
struct FullBoard {
  FullBoard() {
    qb::RegisterSceneComponents();
    qb::AssetManager::GetInstance().Load();
    board = std::make_unique<qb::testing::PlayBoard>(qb::testing::BoardText::Filled(kRows, "6"));
    layer = qb::GameLayer::Create();
    layer->AttachBoard(board->context, 4.9f);
  }
  void Fill() {
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < (r % 2 ? 10 : 11); ++c) layer->AddBubble(qb::Bubble::Create(qb::BallType::eRed), qb::IntCoord(r, c));
  }

  engine::Engine engine;
  std::unique_ptr<qb::testing::PlayBoard> board;
  qb::GameLayer* layer = nullptr;
};

void BM_BuildFullBoardViews(benchmark::State& state) {
  FullBoard full;
  for (auto _ : state) {
    full.Fill();
    state.PauseTiming();
    full.layer->bubbleLayer()->RemoveAllChildren();
    full.engine.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildFullBoardViews)->Unit(benchmark::kMillisecond);

void BM_GetBubbleOfEveryCell(benchmark::State& state) {
  FullBoard full;
  full.Fill();
  full.engine.Step();
  for (auto _ : state) {
    int found = 0;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < (r % 2 ? 10 : 11); ++c) found += full.layer->GetBubble(r, c) != nullptr;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_GetBubbleOfEveryCell)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithAFullBoard(benchmark::State& state) {
  FullBoard full;
  full.Fill();
  full.engine.Step();
  for (auto _ : state) full.engine.Step();
}
BENCHMARK(BM_IdleFrameWithAFullBoard)->Unit(benchmark::kMicrosecond);

void BM_WaitingFramesOfAStartedLevel(benchmark::State& state) {
  engine::Engine engine;
  qb::RegisterSceneComponents();
  qb::AssetManager::GetInstance().Load();
  std::vector<std::string_view> rows;
  for (int r = 0; r < kRows; ++r)
    rows.push_back(r % 2 ? " 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce"
                         : "6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce 6+eIce");
  const std::vector<std::string_view> fields{"colors 6"};
  qb::GameLayer* layer = qb::GameLayer::Create();
  layer->InitWith(qb::testing::BoardText::Meta(std::span<const std::string_view>(rows), std::span<const std::string_view>(fields)), qb::LevelType::eNormal, 1);
  for (int frame = 0; frame < 60 * 3; ++frame) engine.Step();  // past the slide-in
  for (auto _ : state) {
    engine.Step();
    benchmark::DoNotOptimize(layer->Shine());
  }
}
BENCHMARK(BM_WaitingFramesOfAStartedLevel)->Unit(benchmark::kMicrosecond);
}  // namespace
