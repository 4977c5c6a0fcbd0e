#include "board/aim/ModelAimLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"

using qb::IntCoord;
using qb::ModelAimLine;
using qb::testing::BoardText;
using qb::testing::PlayBoard;

TEST(ModelAimLineTest, TracesTheLayersBoardWhereItRestsAfterTheScrolls) {
  // Given a board of 30 full rows, aimed straight up,
  PlayBoard play(BoardText::Filled(30, "1"));
  ModelAimLine aim(play.context);
  const auto& first = aim.GetAimLineData(90, false);
  ASSERT_EQ(first.hitCoord.row, 29);
  float bottomHit = first.path.back().y;
  // when its lowest ten rows are gone and the bottom line moved up to row 20,
  for (int r = 20; r < 30; ++r) {
    for (auto& tile : play.model->tiles[r]) tile.Reset();
  }
  play.context.mapRows = 20;
  // then the shot meets row 19 at the height where row 29 stood, the board having slid down,
  const auto& second = aim.GetAimLineData(90, false);
  EXPECT_EQ(&second, &first);  // one shared record, overwritten
  ASSERT_EQ(second.hitCoord.row, 19);
  EXPECT_NEAR(second.path.back().y, bottomHit, 1e-4f);
  // and lands in row 20 on the same geometry.
  EXPECT_EQ(aim.AdjustPlaceCoord(second.hitCoord, second.turningPoint, second.path.back()).row, 20);
  aim.ResetAimLineData();
  EXPECT_TRUE(first.path.empty());
  EXPECT_FALSE(first.hitCoord.IsValid());
}

namespace {
// What one trace of an angle gives: the path, the fire ball's dots and the landing cell.
struct Trace {
  qb::IAimLine::AimLineData data;
  IntCoord landing;
  bool operator==(const Trace& o) const {
    return data.path == o.data.path && data.dotPath == o.data.dotPath && data.hitCoord == o.data.hitCoord &&
           data.turningPoint == o.data.turningPoint && data.fireBallBoundary == o.data.fireBallBoundary && landing == o.landing;
  }
};

Trace TraceOf(ModelAimLine& aim, int angle, bool fireBall) {
  Trace trace{aim.GetAimLineData(static_cast<float>(angle), fireBall), IntCoord::NPOS};
  if (!trace.data.path.empty()) trace.landing = aim.AdjustPlaceCoord(trace.data.hitCoord, trace.data.turningPoint, trace.data.path.back());
  return trace;
}
}  // namespace

TEST(ModelAimLineTest, ASearchTracesEveryAngleAsSingleTracesDoAndTheBoardIsReadAgainAfterIt) {
  // Given a ragged board with gaps, a see-through ball, a cloaked ball and a big coin,
  PlayBoard play(BoardText::Board({"1 2 3 4 5 6 1 2 3 4 5", " 2 . 4 eTransparent 6 1 . 3 4 5", "3 4 . . 1+eCloak=2 2 3 . 5 6 1",
                                   " . 5 . . eBigGoldCoinLeftTop . . 1 . 2"}));
  ASSERT_EQ(play.model->Tile(4, 5).TypeId(), qb::BallType::eBigGoldCoinCenter);
  ModelAimLine aim(play.context);
  std::vector<Trace> single;
  for (bool fireBall : {false, true}) {
    for (int angle = 0; angle <= 180; ++angle) single.push_back(TraceOf(aim, angle, fireBall));
  }
  // when the same angles are traced in one search (nested, as the chooser's searches are),
  aim.BeginSearch();
  aim.BeginSearch();
  size_t i = 0;
  for (bool fireBall : {false, true}) {
    for (int angle = 0; angle <= 180; ++angle, ++i) EXPECT_TRUE(TraceOf(aim, angle, fireBall) == single[i]) << angle << " " << fireBall;
  }
  aim.EndSearch();
  aim.EndSearch();
  // then every trace is the same, and once the search has ended a change of the board is seen.
  for (auto& tile : play.model->tiles[4]) tile.Reset();
  ASSERT_EQ(single[90].data.hitCoord, IntCoord(4, 5));
  EXPECT_NE(TraceOf(aim, 90, false).data.hitCoord, IntCoord(4, 5));
}
