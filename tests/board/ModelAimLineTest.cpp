#include "board/aim/ModelAimLine.h"

#include <gtest/gtest.h>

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
