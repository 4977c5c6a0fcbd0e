// Reading level packs: the shipped normal pack's index at start-up, and one level of all 100
// rows decoded and built into a board when it is played.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "PackWriter.h"
#include "board/model/LevelModel.h"
#include "board/pack/LevelLoad.h"
#include "engine/io/Resources.h"

namespace {
using qb::LevelMeta;

const std::vector<uint8_t>& NormalPack() {
  static const std::vector<uint8_t> bytes = engine::Resources::LoadBytes("Stage/normal_stage").value_or(std::vector<uint8_t>{});
  return bytes;
}

void BM_LoadNormalPackIndex(benchmark::State& state) {
  if (NormalPack().empty()) return state.SkipWithError("no generated normal pack");
  for (auto _ : state) {
    qb::LevelLoad pack;
    benchmark::DoNotOptimize(pack.LoadBytes(NormalPack(), "normal_stage"));
  }
}
BENCHMARK(BM_LoadNormalPackIndex)->Unit(benchmark::kMillisecond);

// A level of all 100 rows as the generator's deep levels look: the six colours, some balls
// under ice, chains or a countdown, preset balls and a shot count.
LevelMeta DeepLevel() {
  LevelMeta meta;
  meta.mapline_count = LevelMeta::MAX_ROW;
  meta.remainingbubble = 60;
  meta.magazine = {1, 2, 3};
  for (int r = 0; r < LevelMeta::MAX_ROW; ++r) {
    for (int c = 0; c < LevelMeta::MAX_COL - r % 2; ++c) {
      qb::PropertyVector cell{};
      cell[qb::Index(qb::Property::eBall)] = static_cast<uint8_t>(1 + (r * 3 + c) % 6);
      int n = r * LevelMeta::MAX_COL + c;
      if (n % 7 == 0) cell[qb::Index(qb::Property::eIce)] = 1;
      if (n % 11 == 0) cell[qb::Index(qb::Property::eIronChains)] = 2;
      if (n % 13 == 0) cell[qb::Index(qb::Property::eCountdown)] = static_cast<uint8_t>(1 + n % 5);
      meta.tiles[r][c] = std::make_shared<const qb::PropertyVector>(cell);
    }
  }
  return meta;
}

// A pack of that one level, written by the level tool's pack writer.
const std::vector<uint8_t>& DeepPack() {
  static const std::vector<uint8_t> bytes = qb::levelpack::PackWriter::Write({DeepLevel()});
  return bytes;
}

// The level's record inflated and decoded, then the board built from it. A fresh reader per
// iteration (a reader decodes a level once and keeps it); its set-up and the teardown of the
// reader and the board are not timed.
void BM_DecodeAndBuildDeepLevel(benchmark::State& state) {
  {
    qb::LevelLoad probe;
    std::shared_ptr<LevelMeta> meta = probe.LoadBytes(DeepPack(), "deep") ? probe.GetLevelMeta(1) : nullptr;
    if (!meta || meta->mapline_count != LevelMeta::MAX_ROW) return state.SkipWithError("the written pack holds no 100-row level");
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto pack = std::make_unique<qb::LevelLoad>();
    pack->LoadBytes(DeepPack(), "deep");
    std::optional<qb::LevelModel> model;
    state.ResumeTiming();
    std::shared_ptr<LevelMeta> meta = pack->GetLevelMeta(1);
    model.emplace(*meta, 1);
    benchmark::DoNotOptimize(model->mainColorList.data());
    state.PauseTiming();
    model.reset();
    meta.reset();
    pack.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DecodeAndBuildDeepLevel)->Unit(benchmark::kMicrosecond);
}  // namespace
