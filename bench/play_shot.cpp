// One landed shot resolved on a full board of 100 x 11 cells, on the headless play layer: the
// landing step, then the settle frames of the turn (the removal runner, the falling runner's
// detection and flights, the scroll) until the board is stable. Two landings: one whose pop cuts
// the board so that about 950 balls fall, one whose pop leaves every other ball held.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/model/LevelMeta.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/ShotLanding.h"
#include "board/turn/BoardContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "play/standin/HeadlessGameLayer.h"

namespace {
using qb::BallType;
using qb::IntCoord;
using qb::LevelMeta;

constexpr uint8_t kBlue = 1;
// Row 8 is blue but for its free cell: a blue shot there pops the row, and every ball below it
// falls.
constexpr int kBandRow = 8;
const IntCoord kBandLanding{kBandRow, 5};
// Two blues at the bottom beside the free cell under them: a blue shot there pops three.
const IntCoord kBottomLanding{99, 5};

// Every cell used: colours 2 to 6 in a pattern in which no two neighbours match, with the
// blue band and the two bottom blues, and both landing cells free.
LevelMeta FullBoard() {
  LevelMeta meta;
  meta.mapline_count = LevelMeta::MAX_ROW;
  meta.remainingbubble = 50;
  for (int r = 0; r < LevelMeta::MAX_ROW; ++r) {
    for (int c = 0; c < LevelMeta::MAX_COL - r % 2; ++c) {
      IntCoord cell{r, c};
      if (cell == kBandLanding || cell == kBottomLanding) continue;
      auto colour = static_cast<uint8_t>(2 + (r * 3 + c) % 5);
      if (r == kBandRow || (r == 98 && (c == 5 || c == 6))) colour = kBlue;
      meta.tiles[r][c] = std::make_shared<const qb::PropertyVector>(qb::PropertyVector{colour});
    }
  }
  return meta;
}

// Balls on the board of a layer.
int UsedCells(qb::HeadlessGameLayer& layer) {
  qb::LevelModel& model = layer.Board().levelModel();
  int used = 0;
  for (int r = 0; r < model.RowCount(); ++r) {
    for (int c = 0; c < model.ColumnCount(r); ++c) used += model.Tile(r, c).IsUsed() ? 1 : 0;
  }
  return used;
}

// The landing and the settle frames, as the turn plays them after the shot's flight.
void LandAndSettle(qb::HeadlessGameLayer& layer, const IntCoord& cell) {
  qb::BoardContext& board = layer.Board();
  board.needCheckFalling = true;
  qb::ShotLanding::Land(board, cell, BallType::eDarkBlue, layer.ConvertToLocalPosition(cell));
  while (board.needCheckFalling) layer.Turn().FallingMatchUpdate(1 / 60.0f);
}

class ShotBench {
 public:
  ShotBench() { engine_.Step(); }
  ~ShotBench() { Clear(); }

  qb::HeadlessGameLayer& NewLayer() {
    Clear();
    layer_ = qb::HeadlessGameLayer::Create();
    layer_->InitWith(meta_, qb::LevelType::eNormal, 1);
    return *layer_;
  }
  void Clear() {
    if (layer_ == nullptr) return;
    engine::DestroyImmediate(layer_->gameObject());
    layer_ = nullptr;
    // The frame's end as the game has it: the dropped balls' destruction requests are served,
    // so they do not pile up over the iterations.
    engine_.Step();
  }

 private:
  engine::Engine engine_;
  LevelMeta meta_ = FullBoard();
  qb::HeadlessGameLayer* layer_ = nullptr;
};

void BM_ResolveShotOnFullBoard(benchmark::State& state, IntCoord landing, int minFalls, int maxFalls) {
  qb::GamePlayConfig::attack = {};
  ShotBench bench;
  {
    qb::HeadlessGameLayer& probe = bench.NewLayer();
    int before = UsedCells(probe);
    LandAndSettle(probe, landing);
    // The shot adds one ball and pops three or the band of eleven; the rest is what fell.
    int falls = before + 1 - UsedCells(probe) - (landing == kBandLanding ? LevelMeta::MAX_COL : 3);
    if (falls < minFalls || falls > maxFalls) return state.SkipWithError("the landing does not drop what the benchmark says");
    state.counters["falls"] = falls;
  }
  for (auto _ : state) {
    state.PauseTiming();
    qb::HeadlessGameLayer& layer = bench.NewLayer();
    state.ResumeTiming();
    LandAndSettle(layer, landing);
  }
}
BENCHMARK_CAPTURE(BM_ResolveShotOnFullBoard, DroppingAbout950, kBandLanding, 900, 1000)->Unit(benchmark::kMicrosecond)->MinTime(0.05);
BENCHMARK_CAPTURE(BM_ResolveShotOnFullBoard, DroppingNone, kBottomLanding, 0, 0)->Unit(benchmark::kMicrosecond)->MinTime(0.05);
}  // namespace
