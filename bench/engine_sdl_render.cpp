// One frame of a full board, 1,100 bubble sprites from the generated atlas, collected and drawn
// by SDL's software renderer on the 720 x 1280 design screen (what a headless screenshot costs,
// and a floor for the window).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine_sdl/OffscreenRenderer.h"

namespace {
void BuildBoard(int bubbles) {
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->transform()->SetPosition({0, 0, -10});
  const char* colours[] = {"blue", "purple", "skyblue", "yellow", "green", "red"};
  auto* layer = engine::GameObject::Create("bubbleLayer");
  layer->transform()->SetPosition({-3.6f, -6.0f, 0});
  for (int i = 0; i < bubbles; ++i) {
    int row = i / 11, col = i % 11;
    auto* bubble = engine::GameObject::Create("bubble", layer->transform());
    // Rows overlap on screen (100 rows of a tall board folded into view), as the worst case.
    bubble->transform()->SetLocalPosition({0.659f * col + (row % 2 ? 0.659f : 0.33f), 0.562f * (row % 22), -(col + row * 11) / 10000.0f});
    auto* r = bubble->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteAtlas::Find("Atlas/bubbles", colours[i % 6]));
    r->SetSortingLayerName("BubbleLayer");
    r->SetSortingOrder(col + row * 11);
  }
}

void BM_Collect1100Sprites(benchmark::State& state) {
  engine::Engine engine;
  engine::Screen::SetSize(720, 1280);
  BuildBoard(1100);
  engine::RenderFrame frame;
  for (auto _ : state) {
    engine::Graphics::CollectFrame(frame);
    benchmark::DoNotOptimize(frame.commands.data());
  }
  state.SetItemsProcessed(state.iterations() * 1100);
}
BENCHMARK(BM_Collect1100Sprites)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame1100Sprites(benchmark::State& state) {
  engine::Engine engine;
  engine::Screen::SetSize(720, 1280);
  BuildBoard(1100);
  engine::OffscreenRenderer target(720, 1280);
  target.Render();  // textures made once
  for (auto _ : state) target.Render();
  state.SetItemsProcessed(state.iterations() * 1100);
}
BENCHMARK(BM_SoftwareFrame1100Sprites)->Unit(benchmark::kMillisecond);
}  // namespace
