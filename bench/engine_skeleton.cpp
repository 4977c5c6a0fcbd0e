// Headless frames of a full board of skeletal bubbles: 1,100 skeletons looping the example's
// "stand" animation (advance, pose, notices), and the same board drawn into a frame.
#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace {
void Board(engine::Engine& engine) {
  engine::GameObject* layer = engine::GameObject::Create("layer");
  for (int i = 0; i < 1100; ++i) {
    auto* anim = engine::GameObject::Create("bubble", layer->transform())->AddComponent<engine::SkeletonAnimation>();
    anim->Initialize("Skeletons/example");
    anim->transform()->SetLocalPosition({static_cast<float>(i % 11) * 0.6f - 3, static_cast<float>(i / 11) * 0.5f - 6, 0});
    anim->state()->SetAnimation(0, "stand", true)->SetTrackTime(i * 0.01);
  }
  engine.Step();
}

void BM_Frame1100LoopingSkeletons(benchmark::State& state) {
  engine::Engine engine;
  Board(engine);
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * 1100);
}
BENCHMARK(BM_Frame1100LoopingSkeletons);

void BM_Collect1100SkeletonsIntoAFrame(benchmark::State& state) {
  engine::Engine engine;
  Board(engine);
  engine::RenderFrame frame;
  for (auto _ : state) engine::Graphics::CollectFrame(frame);
  state.SetItemsProcessed(state.iterations() * 1100);
}
BENCHMARK(BM_Collect1100SkeletonsIntoAFrame);
}  // namespace
