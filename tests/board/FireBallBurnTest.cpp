// A fire ball shot straight up through a column of balls with the real aim: what it burns, when,
// where a black hole stops it, and what the aim's preview lights.
#include "board/rules/FireBallBurn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/aim/BoardGeometry.h"
#include "board/fakes/AimedGameLayer.h"
#include "board/rules/GameBoardActionDataSet.h"

namespace qb::testing {
namespace {

// Balls under the ceiling at (0, 5), (2, 5) and (4, 5), right above the launcher; the middle one
// is the case's piece.
const std::string kEmptyOdd = " . . . . . . . . . .";

struct Shot {
  explicit Shot(const std::string& middle)
      : play(BoardText::Board({". . . . . 1", kEmptyOdd, ". . . . . " + middle, kEmptyOdd, ". . . . . 2"})) {}
  const IAimLine::AimLineData& Up() { return play.layer.aimLine()->GetAimLineData(90, true); }
  std::vector<ITurnView::FireReport> Fire(BallType type = BallType::ePropFlame) {
    std::vector<engine::Vec2> dots = Up().dotPath;
    return FireBallBurn::Burn(play.context, type, play.layer.modelAim->Geometry().launcher, dots);
  }
  std::vector<GameBoardActionDataSet*> Burns() {
    std::vector<GameBoardActionDataSet*> burns;
    for (auto& record : play.logic.actions.DestroyActions())
      if (record->actionType == GameItemActionType::kItemDeleteByFire) burns.push_back(record.get());
    return burns;
  }
  std::vector<IntCoord> BurntCells() {
    std::vector<IntCoord> cells;
    for (auto* record : Burns()) cells.push_back(record->ItemPos1);
    return cells;
  }

  AimedBoard play;
};

TEST(FireBallBurnTest, BurnsEveryBallOnItsWayUpToAnOpenBlackHole) {
  struct Case {
    std::string middle;
    std::vector<IntCoord> burnt;
    bool stopped;
  };
  const Case cases[] = {
      {"3", {{4, 5}, {2, 5}, {0, 5}}, false},
      {"eBlackHole", {{4, 5}}, true},                             // drawn in: what lies behind stays
      {"eBlackHole+eFlip=2", {{4, 5}, {0, 5}}, false},             // a closed one is flown past
      {"eBlackHole+eLamber=1", {{4, 5}, {2, 5}, {0, 5}}, false},  // lamber holds it shut: it burns
      {"3+eCloak=2", {{4, 5}, {0, 5}}, false},                     // hidden under its cloak
  };
  for (const Case& c : cases) {
    Shot shot(c.middle);
    std::vector<ITurnView::FireReport> reports = shot.Fire();
    EXPECT_EQ(shot.BurntCells(), c.burnt) << c.middle;
    ASSERT_FALSE(reports.empty()) << c.middle;
    EXPECT_EQ(reports.back().blackHole, c.stopped) << c.middle;
    for (auto* record : shot.Burns()) EXPECT_EQ(record->attachment().locations, c.burnt) << c.middle << ": each carries the whole burn";
    EXPECT_TRUE(shot.play.context.shootingDataInLoop.hasDeleteBubble) << c.middle;
  }
}

TEST(FireBallBurnTest, EachBallBurnsWhenTheBallReachesIt) {
  Shot shot("3");
  std::vector<ITurnView::FireReport> reports = shot.Fire(BallType::ePropFreeFlame);
  std::vector<GameBoardActionDataSet*> burns = shot.Burns();
  ASSERT_EQ(burns.size(), 3u);
  // The lowest ball burns first, each after the ball has flown to the dot that touches it.
  EXPECT_LT(burns[0]->actionDuring, burns[1]->actionDuring);
  EXPECT_LT(burns[1]->actionDuring, burns[2]->actionDuring);
  float flown = 0;
  for (const auto& report : reports) flown += report.delay;
  EXPECT_FLOAT_EQ(burns[2]->actionDuring, flown) << "the last report is the last burn";
  // The first burns once the ball is within a cell and a half of it, before it reaches it.
  const BoardGeometry geometry = shot.play.layer.modelAim->Geometry();
  float toCentre = engine::Vec2::Distance(geometry.WorldPosition({4, 5}), geometry.launcher);
  float flownToFirst = burns[0]->actionDuring * FireBallBurn::kSpeed;
  EXPECT_GE(flownToFirst, toCentre - 1.5f * BoardGeometry::B_WIDTH);
  EXPECT_LT(flownToFirst, toCentre);
  for (auto* record : burns) EXPECT_EQ(record->deleteByType, BallDeleteType::eByFreeFlame);
  ASSERT_FALSE(shot.play.logic.statistics.dies.empty());
  EXPECT_EQ(shot.play.logic.statistics.dies.back().type, BallType::ePropFreeFlame) << "the fire ball counts as died";

  Shot booster("3");
  booster.Fire(BallType::ePropFlame);
  for (auto* record : booster.Burns()) EXPECT_EQ(record->deleteByType, BallDeleteType::eByFlame);
}

TEST(FireBallBurnTest, AFireBallThatTouchesNothingBurnsNothing) {
  AimedBoard play(BoardText::Board({"1 . . . . . . . . . 1"}));
  std::vector<engine::Vec2> dots = play.layer.aimLine()->GetAimLineData(90, true).dotPath;
  ASSERT_FALSE(dots.empty());
  EXPECT_TRUE(FireBallBurn::Burn(play.context, BallType::ePropFlame, play.layer.modelAim->Geometry().launcher, dots).empty());
  EXPECT_TRUE(play.logic.actions.DestroyActions().empty());
  EXPECT_FALSE(play.context.shootingDataInLoop.hasDeleteBubble);
}

TEST(FireBallBurnTest, ThePreviewLightsWhatTheShotBurnsAndStopsWhereItStops) {
  struct Case {
    std::string middle;
    std::vector<IntCoord> lit;
    IntCoord hole;
  };
  const Case cases[] = {
      {"eBlackHole", {{4, 5}}, {2, 5}},
      {"eBlackHole+eCloak=2", {{4, 5}, {0, 5}}, IntCoord::NPOS},  // a cloaked one neither stops it nor burns
      {"eBlackHole+eFlip=2", {{4, 5}, {0, 5}}, IntCoord::NPOS},   // a closed one is flown past
      {"eBlackHole+eLamber=1", {{4, 5}, {2, 5}, {0, 5}}, IntCoord::NPOS},  // under lamber it burns
      {"3+eCloak=2", {{4, 5}, {0, 5}}, IntCoord::NPOS},
      {"3", {{4, 5}, {2, 5}, {0, 5}}, IntCoord::NPOS},
  };
  for (const Case& c : cases) {
    Shot shot(c.middle);
    std::vector<engine::Vec2> dots = shot.Up().dotPath;
    std::vector<IntCoord> lit;
    EXPECT_EQ(FireBallBurn::FindDeleteBubbleByFireBall(shot.play.context, dots, lit), c.hole) << c.middle;
    EXPECT_EQ(lit, c.lit) << c.middle;
    EXPECT_TRUE(shot.play.logic.actions.DestroyActions().empty()) << c.middle << ": a preview burns nothing";
    // The shot on the same board burns exactly the lit balls.
    shot.Fire();
    EXPECT_EQ(shot.BurntCells(), c.lit) << c.middle << ": the preview and the burn agree";
  }
}

}  // namespace
}  // namespace qb::testing
