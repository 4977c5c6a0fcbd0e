// The tween pass over 1,000 endless tweens of the kinds a screen and the play scene run: local
// moves, scales, rotations, sprite fades, value count-ups and sequences. One pass per iteration.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {
void BM_TweenPass1000(benchmark::State& state) {
  engine::Engine engine;
  float value = 0;
  engine::GameObject* layer = engine::GameObject::Create("layer");
  // Each pass of this loop adds five top-level tweens to one bubble, so i runs 0, 5, ... 995 and
  // 200 bubbles carry 1,000. A sequence counts as one, although it holds two scale tweens.
  for (int i = 0; i < 1000; i += 5) {
    engine::GameObject* bubble = engine::GameObject::Create("bubble", layer->transform());
    auto* sprite = bubble->AddComponent<engine::SpriteRenderer>();
    engine::Transform* t = bubble->transform();
    engine::Tweens::Move(t, {0.5f, 0.2f, 0}, 0.8f, engine::Space::Local)->SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tweens::Rotate(t, {0, 0, 360}, 1.1f, engine::RotateMode::Beyond360, engine::Space::Local)->SetLoops(-1);
    engine::Tweens::Fade(sprite, 0, 0.6f)->SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    // All 200 count-ups write the same captured float, so it has to stay alive for as long as the
    // manager steps them.
    engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 100, 1.4f)->SetLoops(-1);
    // One loop lasts 0.066 + 0.266 = 0.332 s, about 20 steps of 1/60 s, so the callback and the
    // restart recur throughout the run.
    auto sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::Scale(t, 1.4f, 0.066f)->SetEase(engine::Ease::InSine))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.266f)->SetEase(engine::Ease::OutSine))
        .AppendCallback([] {})
        .SetLoops(-1);
  }
  engine::TweenManager& manager = engine::TweenManager::Instance();
  // An untimed first step keeps one-off start costs out of the figures. Endless loops hold the
  // load at 1,000 tweens however many iterations follow.
  manager.Step(1 / 60.0f, 1 / 60.0f);
  for (auto _ : state) manager.Step(1 / 60.0f, 1 / 60.0f);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenPass1000)->Unit(benchmark::kMicrosecond);
}  // namespace
