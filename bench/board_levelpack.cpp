// Reading the shipped normal pack: its index at start-up, and one deep level when it is played.
#include <benchmark/benchmark.h>

#include "board/model/LevelModel.h"
#include "board/pack/LevelLoad.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {
const std::vector<uint8_t>& NormalPack() {
  static const std::vector<uint8_t> bytes = engine::Resources::LoadBytes("Stage/normal_stage").value_or(std::vector<uint8_t>{});
  return bytes;
}

// The first level that uses all 100 rows.
int DeepLevel(qb::LevelLoad& pack) {
  for (int id = 1; id <= pack.GetLevelCount(); ++id) {
    if (auto meta = pack.GetLevelMeta(id); meta && meta->mapline_count == qb::LevelMeta::MAX_ROW) return id;
  }
  return 0;
}

void BM_LoadNormalPackIndex(benchmark::State& state) {
  if (NormalPack().empty()) return state.SkipWithError("no generated normal pack");
  for (auto _ : state) {
    qb::LevelLoad pack;
    benchmark::DoNotOptimize(pack.LoadBytes(NormalPack(), "normal_stage"));
  }
}
BENCHMARK(BM_LoadNormalPackIndex)->Unit(benchmark::kMillisecond);

void BM_DecodeAndBuildDeepLevel(benchmark::State& state) {
  if (NormalPack().empty()) return state.SkipWithError("no generated normal pack");
  qb::LevelLoad probe;
  probe.LoadBytes(NormalPack(), "normal_stage");
  int id = DeepLevel(probe);
  if (id == 0) return state.SkipWithError("no 100-row level in the pack");
  for (auto _ : state) {
    state.PauseTiming();
    qb::LevelLoad pack;
    pack.LoadBytes(NormalPack(), "normal_stage");
    state.ResumeTiming();
    auto meta = pack.GetLevelMeta(id);
    qb::LevelModel model(*meta, 1);
    benchmark::DoNotOptimize(model.mainColorList.data());
  }
}
BENCHMARK(BM_DecodeAndBuildDeepLevel)->Unit(benchmark::kMicrosecond);
}  // namespace
