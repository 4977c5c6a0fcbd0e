// The physics query world under load: 1,400 ray walks (angles 20 to 159, ten times over), each
// up to four ray casts against 150 circle colliders and four box walls that reflect off the side
// walls, with the side walls put back in place before every cast. The game's own aim traces are
// the board's aim path over the board model (bench/board_target_search.cpp), which casts no
// physics rays; this measures the ray casts a scene's colliders answer.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {
engine::GameObject* Wall(const char* name, engine::Vec2 at, engine::Vec2 size) {
  auto* go = engine::GameObject::Create(name);
  go->SetLayer(engine::Layers::kWall);
  go->transform()->SetPosition({at.x, at.y, 0});
  go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  return go;
}

void BM_RaycastWalks1400(benchmark::State& state) {
  engine::Engine engine;
  auto* layer = engine::GameObject::Create("bubbleLayer");
  layer->transform()->SetPosition({-3.6f, 0, 0});
  for (int i = 0; i < 150; ++i) {
    int row = i / 11, col = i % 11;
    auto* b = engine::GameObject::Create("bubble", layer->transform());
    b->SetLayer(engine::Layers::kBubble);
    b->transform()->SetLocalPosition({0.659f * col + (row % 2 ? 0.659f : 0.33f), 5.5f - 0.562f * row, 0});
    b->AddComponent<engine::CircleCollider2D>()->SetRadius(0.38f);
  }
  auto* left = Wall("Left", {-3.6f, 0}, {0.2f, 30});
  auto* right = Wall("Right", {3.6f, 0}, {0.2f, 30});
  Wall("Top", {0, 6.6f}, {8, 0.4f});
  Wall("Bottom", {0, -7.4f}, {8, 0.4f});
  const uint32_t mask = engine::Layers::GetMask("Bubble", "Wall");
  long casts = 0;
  for (auto _ : state) {
    for (int candidate = 0; candidate < 10; ++candidate)
      for (int angle = 20; angle < 160; ++angle) {
        engine::Vec2 origin{0, -5};
        float r = angle * engine::kDeg2Rad;
        engine::Vec2 d{std::cos(r), std::sin(r)};
        for (int bounce = 0; bounce < 4; ++bounce) {
          left->transform()->SetPosition({0.1f - 3.6f - 0.1f, 0, 0});
          right->transform()->SetPosition({3.6f - 0.1f + 0.1f, 0, 0});
          auto hit = engine::Physics2D::Raycast(origin, d, 20, mask);
          ++casts;
          if (!hit) break;
          const std::string& name = hit.gameObject()->name();
          if (name != "Left" && name != "Right") break;
          d = {-d.x, d.y};
          origin = hit.point + d * 0.2f;
        }
      }
  }
  state.counters["casts per walk set"] = benchmark::Counter(static_cast<double>(casts) / state.iterations());
}
BENCHMARK(BM_RaycastWalks1400)->Unit(benchmark::kMillisecond);
}  // namespace
