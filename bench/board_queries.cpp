// The board queries that run on every shot, on a full 100 x 11 board: each must stay linear in
// the number of cells.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/model/LevelMeta.h"
#include "board/model/LevelModel.h"

namespace {
// `rows` full rows of one colour, so the match group is the whole board.
std::unique_ptr<qb::LevelModel> FullBoard(int rows) {
  qb::LevelMeta meta;
  meta.mapline_count = rows;
  auto red = std::make_shared<const qb::PropertyVector>(qb::PropertyVector{6});
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < qb::LevelMeta::MAX_COL; ++c) meta.tiles[r][c] = red;
  }
  return std::make_unique<qb::LevelModel>(meta, 1);
}

void ClearMarks(qb::LevelModel& model) {
  for (auto& row : model.tiles)
    for (auto& tile : row) tile.isProcess = false;
}

void BM_MatchSearch(benchmark::State& state) {
  auto model = FullBoard(static_cast<int>(state.range(0)));
  std::vector<qb::IntCoord> group;
  for (auto _ : state) {
    ClearMarks(*model);
    group.clear();
    model->FindContactBubble({static_cast<int>(state.range(0)) - 1, 5}, 6, true, group);
    benchmark::DoNotOptimize(group.data());
  }
  state.SetComplexityN(state.range(0) * qb::LevelMeta::MAX_COL);
}
BENCHMARK(BM_MatchSearch)->RangeMultiplier(2)->Range(12, 96)->Arg(100)->Complexity(benchmark::oN);

// Detached-group detection: one connected-group pass from every unvisited cell of the board.
void BM_DetachedGroups(benchmark::State& state) {
  auto model = FullBoard(static_cast<int>(state.range(0)));
  std::vector<qb::IntCoord> group;
  for (auto _ : state) {
    ClearMarks(*model);
    int groups = 0;
    for (int r = model->RowCount() - 1; r >= 0; --r) {
      for (int c = 0; c < model->ColumnCount(r); ++c) {
        const qb::TileModel& tile = model->Tile(r, c);
        if (!tile.IsUsed() || tile.isProcess) continue;
        group.clear();
        model->FindContactBubble({r, c}, -1, false, group);
        ++groups;
      }
    }
    benchmark::DoNotOptimize(groups);
  }
  state.SetComplexityN(state.range(0) * qb::LevelMeta::MAX_COL);
}
BENCHMARK(BM_DetachedGroups)->RangeMultiplier(2)->Range(12, 96)->Arg(100)->Complexity(benchmark::oN);

void BM_HexagonalBombRegion(benchmark::State& state) {
  auto model = FullBoard(100);
  std::vector<qb::IntCoord> cells;
  for (auto _ : state) {
    cells.clear();
    model->FindHexagonalBombRegion({50, 5}, {0, 99}, cells, true);
    benchmark::DoNotOptimize(cells.data());
  }
}
BENCHMARK(BM_HexagonalBombRegion);
}  // namespace
