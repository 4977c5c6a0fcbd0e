// The play layer's board view at its largest: the views of a full 100 x 11 board (1,100 balls
// with their colliders) built and placed on their cells, every cell's ball found by its tag, and
// an idle frame of the engine with that board; and a level of 100 iced rows started on the play
// layer, its frames while the turn waits for a shot (the turn's step and the idle shine); and a
// fourteen-row level holding every ball kind, its frame step alone and stepped and drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"
#include "board/model/BallType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "play/Display.h"
#include "play/GameLayer.h"
#include "play/PlayComponents.h"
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

namespace {
// Every ball kind in turn (colour groups and the random draw aside), fourteen rows of them.
std::vector<std::string> EveryKindRows() {
  std::vector<std::string> kinds;
#define QB_KIND_NAME(name, value) \
  if (qb::BallType::name != qb::BallType::eNull && qb::BallType::name != qb::BallType::eRand) kinds.push_back(#name);
  QB_BALL_TYPES(QB_KIND_NAME)
#undef QB_KIND_NAME
  std::vector<std::string> rows;
  size_t next = 0;
  for (int r = 0; r < 14; ++r) {
    std::string row = r % 2 ? " " : "";
    for (int c = 0; c < (r % 2 ? 10 : 11); ++c) row += (c ? " " : "") + kinds[next++ % kinds.size()];
    rows.push_back(std::move(row));
  }
  return rows;
}

// A started level of those rows on the play layer, past its slide-in, drawn by the software
// renderer at the phone's size.
struct EveryKindLevel {
  EveryKindLevel() {
    engine::Screen::SetSize(720, 1280);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetOrthographicSize(6.4f);
    qb::RegisterSceneComponents();
    qb::RegisterPlayComponents();
    qb::AssetManager::GetInstance().Load();
    qb::Display::Init();
    std::vector<std::string> text = EveryKindRows();
    std::vector<std::string_view> rows(text.begin(), text.end());
    const std::vector<std::string_view> fields{"colors 6"};
    layer = qb::GameLayer::Create();
    layer->InitWith(qb::testing::BoardText::Meta(std::span<const std::string_view>(rows), std::span<const std::string_view>(fields)),
                    qb::LevelType::eNormal, 1);
    for (int frame = 0; frame < 60 * 3; ++frame) engine.Step();
  }
  engine::Engine engine;
  qb::GameLayer* layer = nullptr;
};

void BM_EveryKindBoardUpdate(benchmark::State& state) {
  EveryKindLevel level;
  for (auto _ : state) level.engine.Step();
}
BENCHMARK(BM_EveryKindBoardUpdate)->Unit(benchmark::kMicrosecond);

void BM_EveryKindBoardFrame(benchmark::State& state) {
  EveryKindLevel level;
  engine::OffscreenRenderer target(720, 1280);
  for (auto _ : state) {
    level.engine.Step();
    target.Render();
  }
}
BENCHMARK(BM_EveryKindBoardFrame)->Unit(benchmark::kMillisecond);
}  // namespace
