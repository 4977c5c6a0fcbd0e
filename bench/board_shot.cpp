// One landed shot resolved by the rules on a full board: a 30-ball match whose pop leaves 200
// balls hanging below it with no way to the ceiling.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"

namespace {
using qb::BallType;
using qb::IntCoord;

constexpr int kBandTop = 6;       // rows 6 and 7 and the start of row 8 hold the blue band
constexpr int kBandTail = 8;      // cells of row 8 in the band
constexpr int kHangingBalls = 200;
const IntCoord kLanding{8, kBandTail};

// Rows of cell codes: mixed colours above the band (no blue), the band of 29 blues, then the
// hanging balls in the other colours.
std::vector<std::string> ShotRows() {
  std::vector<std::string> rows;
  int hanging = 0;
  for (int r = 0; hanging < kHangingBalls; ++r) {
    std::string row;
    for (int c = 0; c < qb::LevelMeta::MAX_COL - r % 2; ++c) {
      std::string code = std::to_string(2 + (r * 3 + c) % 5);
      bool band = (r >= kBandTop && r < kBandTail) || (r == kBandTail && c < kBandTail);
      if (band) code = "1";
      if (r == kBandTail && c >= kBandTail) code = ".";
      if (r > kBandTail) code = hanging++ < kHangingBalls ? code : ".";
      row += (c == 0 ? "" : " ") + code;
    }
    rows.push_back(row);
  }
  return rows;
}

std::unique_ptr<qb::testing::PlayBoard> ShotBoard() {
  static const std::vector<std::string> text = ShotRows();
  std::vector<std::string_view> rows(text.begin(), text.end());
  return std::make_unique<qb::testing::PlayBoard>(std::span<const std::string_view>(rows));
}

// The balls no longer connected to the ceiling: what the falling runner will drop.
int Detached(qb::testing::PlayBoard& play) {
  qb::LevelModel& model = *play.model;
  play.context.ResetBubbleState();
  std::vector<IntCoord> held;
  for (int c = 0; c < model.ColumnCount(0); ++c) {
    if (model.Tile(0, c).IsUsed() && !model.Tile(0, c).isProcess) model.FindContactBubble({0, c}, -1, false, held);
  }
  int used = 0;
  for (int r = 0; r < model.RowCount(); ++r) {
    for (int c = 0; c < model.ColumnCount(r); ++c) used += model.Tile(r, c).IsUsed() ? 1 : 0;
  }
  return used - static_cast<int>(held.size());
}

void BM_ResolveShotPoppingThirtyAndDroppingTwoHundred(benchmark::State& state) {
  {
    auto probe = ShotBoard();
    probe->Land(kLanding, BallType::eDarkBlue);
    if (probe->Records(qb::GameItemActionType::kItemColorDelete).size() != 30 || Detached(*probe) != kHangingBalls) {
      return state.SkipWithError("the bench board does not pop 30 and drop 200");
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto play = ShotBoard();
    state.ResumeTiming();
    play->Land(kLanding, BallType::eDarkBlue);
    benchmark::DoNotOptimize(Detached(*play));
  }
}
BENCHMARK(BM_ResolveShotPoppingThirtyAndDroppingTwoHundred)->Unit(benchmark::kMicrosecond);
}  // namespace
