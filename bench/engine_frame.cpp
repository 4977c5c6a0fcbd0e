// One headless frame with 1,100 objects (a full board of bubbles), each running an Update.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
class Spinner : public engine::Component {
 protected:
  void Update() override {
    engine::Vec3 p = transform()->localPosition();
    p.x += 0.001f;
    transform()->SetLocalPosition(p);
  }
};

void BM_HeadlessFrame1100Updates(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject* layer = engine::GameObject::Create("layer");
  for (int i = 0; i < 1100; ++i) engine::GameObject::Create("bubble", layer->transform())->AddComponent<Spinner>();
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * 1100);
}
BENCHMARK(BM_HeadlessFrame1100Updates);
}  // namespace
