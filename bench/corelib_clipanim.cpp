// Frames of 200 frame-animation players: each ticks its action and rebuilds its mesh when the
// shown frame changes (every two ticks here, a frame of eight sprites over two textures). The
// "allocs" counter is the heap allocations per frame once every buffer has grown: it must be 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "../tests/corelib/ClipBinary.h"
#include "corelib/clipanim/ClipAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The counting operators below pair malloc with free themselves; GCC cannot see that through
// the standard library's inlined allocators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

cliptest::ClipBinary EightSpriteFrames() {
  cliptest::ClipBinary b;
  b.textures = {{"A", {}}, {"B", {}}};
  b.modules = {{0, 0, 0, 16, 16}, {1, 16, 0, 16, 16}};
  b.transforms = {{30, 120, 80, 0xC0FFFFFFu}};
  for (int f = 0; f < 6; ++f) {
    std::vector<cliptest::ClipBinary::Sprite> sprites;
    for (int k = 0; k < 8; ++k) sprites.push_back({k % 8, k < 4 ? 0 : 1, 10 * k + f, 5 * k, k == 2 ? 0 : -1});
    b.frames.push_back(sprites);
  }
  b.actions = {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}};
  return b;
}

void BM_Tick200ClipAnimations(benchmark::State& state) {
  engine::Engine engine;
  auto asset = cliptest::MakeAsset(EightSpriteFrames());
  std::vector<qb::ClipAnimation*> players;
  for (int i = 0; i < 200; ++i) {
    auto* go = engine::GameObject::Create("clip");
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    auto* player = go->AddComponent<qb::ClipAnimation>();
    player->SetClipAnimationDataAsset(asset);
    player->PlayAction(0, false, i % 6, static_cast<float>(i % 2));
    players.push_back(player);
  }
  auto frame = [&] {
    for (auto* player : players) player->Tick();
    for (auto* player : players) player->UpdateMesh();
  };
  for (int i = 0; i < 24; ++i) frame();  // every buffer at its full size
  long before = allocations.load();
  for (auto _ : state) frame();
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Tick200ClipAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace
