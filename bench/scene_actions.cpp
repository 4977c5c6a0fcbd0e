// The action manager's pass over a full board: 1,100 objects, each running a sequence of a
// move, a fade and a callback that starts the sequence again; one engine frame per iteration.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/CustomActionExtension.h"
#include "scene/CustomActionManager.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/display/VoFadeOut.h"
#include "scene/actions/instant/PelCallFuncN.h"
#include "scene/actions/move/VoMoveBy.h"

namespace {
void BM_ActionPass1100Sequences(benchmark::State& state) {
  engine::Engine engine;
  qb::CustomActionManager::GetInstance();
  // One template shared by every run; its callback starts it again on the object it ran on.
  std::shared_ptr<qb::VoSequence> loop;
  auto again = std::make_shared<qb::PelCallFuncN>(
      [&loop](qb::SceneObject target) { qb::CustomActionExtension::RunAction(target, loop); });
  loop = std::make_shared<qb::VoSequence>(
      qb::VoActionList{std::make_shared<qb::VoMoveBy>(0.5f, 0.01f, 0), std::make_shared<qb::VoFadeOut>(0.5f), again});
  engine::GameObject* layer = engine::GameObject::Create("layer");
  for (int i = 0; i < 1100; ++i) {
    engine::GameObject* bubble = engine::GameObject::Create("bubble", layer->transform());
    bubble->AddComponent<engine::SpriteRenderer>();
    qb::CustomActionExtension::RunAction(bubble, loop);
  }
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * 1100);
  qb::CustomActionManager::ResetForTests();
}
BENCHMARK(BM_ActionPass1100Sequences);
}  // namespace
