// The shot search on a full board: every aim angle is a whole flight through the aim path, the
// landing snap and a match test, as one chooser call and one auto-attack decision make them
// between two frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/chooser/ProduceBubbleAI.h"
#include "board/fakes/AimedGameLayer.h"
#include "board/model/LevelMeta.h"
#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"

namespace {
using qb::BallType;

// `rows` full rows in four colours, in runs of two so that groups of every size occur, with
// the board scrolled to its bottom line as in play. With `greyBottom` the lowest row is grey:
// no colour stands at the open edge and no landing touches one.
std::unique_ptr<qb::LevelModel> FullBoard(int rows, bool greyBottom = false) {
  qb::LevelMeta meta;
  meta.mapline_count = rows;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < qb::LevelMeta::MAX_COL; ++c) {
      auto color = static_cast<uint8_t>(1 + (r + c / 2) % 4);
      if (greyBottom && r == rows - 1) color = qb::ToInt(BallType::eGrey);
      meta.tiles[r][c] = std::make_shared<const qb::PropertyVector>(qb::PropertyVector{color});
    }
  }
  return std::make_unique<qb::LevelModel>(meta, 1);
}

struct Search {
  explicit Search(int rows, bool greyBottom = false) : play(FullBoard(rows, greyBottom)), ai(play.context, *play.model, aim, 0) {}
  qb::testing::AimedBoard play;
  qb::ModelAimLine& aim = *play.layer.modelAim;
  qb::ProduceBubbleAI ai;
};

// One flight per aim angle, with its landing snap.
void BM_TraceAllAngles(benchmark::State& state) {
  Search s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (int angle = qb::ProduceBubbleAI::MIN_ANGLE; angle <= qb::ProduceBubbleAI::MAX_ANGLE; ++angle) {
      const auto& data = s.aim.GetAimLineData(static_cast<float>(angle), false);
      benchmark::DoNotOptimize(s.play.layer.AdjustPlaceCoord(data.hitCoord, data.turningPoint, data.path.back()));
    }
  }
}
BENCHMARK(BM_TraceAllAngles)->Arg(11)->Arg(100)->Unit(benchmark::kMicrosecond);

// The chooser's split of four colours into those that can match and those that cannot.
void BM_ChooserSplit(benchmark::State& state) {
  Search s(static_cast<int>(state.range(0)));
  std::vector<BallType> colors{BallType::eDarkBlue, BallType::ePurple, BallType::eLightBlue, BallType::eYellw};
  for (auto _ : state) {
    qb::HashSet<BallType> can;
    qb::HashSet<BallType> cannot;
    s.ai.cacluateMatchBubble(colors, can, cannot);
    benchmark::DoNotOptimize(can.size());
  }
}
BENCHMARK(BM_ChooserSplit)->Arg(11)->Arg(100)->Unit(benchmark::kMicrosecond);

// One auto-attack decision with the four colours at the open edge, the held pair and both
// free boosters: a colour is worth a shot, so the boosters are not looked at.
void BM_FindShootBubbleAngleForAColour(benchmark::State& state) {
  Search s(static_cast<int>(state.range(0)));
  const std::array<BallType, 4> balls{BallType::eDarkBlue, BallType::ePurple, BallType::ePropFlame, BallType::ePropBomb};
  if (!qb::PropertyUtil::IsColorBall(s.ai.FindShootBubbleAngle(balls).Key)) return state.SkipWithError("the search found no colour shot");
  for (auto _ : state) benchmark::DoNotOptimize(s.ai.FindShootBubbleAngle(balls));
}
BENCHMARK(BM_FindShootBubbleAngleForAColour)->Arg(11)->Arg(99)->Unit(benchmark::kMicrosecond);

// The worst decision: the lowest row is grey, so no colour shot is worth taking and the search
// goes on to score both free boosters at every angle.
void BM_FindShootBubbleAngleFallingToTheBoosters(benchmark::State& state) {
  Search s(static_cast<int>(state.range(0)), true);
  const std::array<BallType, 4> balls{BallType::eDarkBlue, BallType::ePurple, BallType::ePropFlame, BallType::ePropBomb};
  BallType chosen = s.ai.FindShootBubbleAngle(balls).Key;
  if (chosen != BallType::ePropFlame && chosen != BallType::ePropBomb) return state.SkipWithError("the search chose no booster");
  for (auto _ : state) benchmark::DoNotOptimize(s.ai.FindShootBubbleAngle(balls));
}
BENCHMARK(BM_FindShootBubbleAngleFallingToTheBoosters)->Arg(11)->Arg(99)->Unit(benchmark::kMicrosecond);

// The search when nothing is worth a colour shot, so both boosters are scored as well.
void BM_FindShootBubbleAngleForProp(benchmark::State& state) {
  Search s(static_cast<int>(state.range(0)));
  std::array<BallType, 2> props{BallType::ePropFlame, BallType::ePropBomb};
  for (auto _ : state) benchmark::DoNotOptimize(s.ai.FindShootBubbleAngleForProp(props));
}
BENCHMARK(BM_FindShootBubbleAngleForProp)->Arg(11)->Arg(100)->Unit(benchmark::kMicrosecond);
}  // namespace
