// Looking up bubble nodes by cell under a layer of about 1,100 children, as the play layer does
// per cell inside its loops.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scene/CCNode.h"

namespace {

constexpr int kChildren = 1100;

void BM_GetChildByTag(benchmark::State& state) {
  engine::Engine engine;
  qb::CCNode* layer = qb::CCNode::Create();
  for (int i = 0; i < kChildren; ++i) {
    auto* node = engine::GameObject::Create("bubble")->AddComponent<qb::CCNode>();
    layer->AddChild(node);
    node->SetTag(i);
  }
  int tag = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(layer->GetChildByTag<qb::CCNode>(tag));
    tag = (tag + 37) % (kChildren + 100);  // some cells are empty
  }
}
BENCHMARK(BM_GetChildByTag);

}  // namespace
