// Whole levels played by the auto attack on the play scene's controller and layer, in a fresh
// engine each, as the command line and the level check play them: a typical level of the first
// hundreds, a late one and a long one.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/pack/LevelManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "play/control/LevelAutoplay.h"

namespace {
void BM_AutoplayNormalLevel(benchmark::State& state) {
  auto level = static_cast<int32_t>(state.range(0));
  qb::LevelManager& levels = qb::LevelManager::GetInstance();
  std::shared_ptr<qb::LevelMeta> meta = levels.Load(qb::LevelType::eNormal) ? levels.GetLevelMeta(level, qb::LevelType::eNormal) : nullptr;
  if (!meta) {
    state.SkipWithError("no level pack");
    return;
  }
  uint64_t frames = 0;
  for (auto _ : state) {
    engine::Engine engine;
    engine::Random::InitState(1);
    qb::LevelAutoplay::Result result = qb::LevelAutoplay::Play(meta, qb::LevelType::eNormal, level, 60 * 60 * 30);
    if (!result.won) state.SkipWithError("the level was not won");
    frames = result.frames;
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_AutoplayNormalLevel)->Arg(150)->Arg(1234)->Arg(2000)->Unit(benchmark::kMillisecond);
}  // namespace
