#include "board/seams/IGameLayer.h"

#include <gtest/gtest.h>

#include "board/fakes/PlayBoard.h"
#include "board/rules/BoardQueries.h"

using qb::BallType;
using qb::BoardQueries;
using qb::IntCoord;
using qb::testing::PlayBoard;

TEST(IGameLayerTest, FakeLayerAnswersFromTheBoardAndRecordsCalls) {
  // Given a board with a red group of three and a lone blue ball,
  PlayBoard play({"6 6 6 1"});
  auto& layer = play.layer;
  // DieBubble without an argument dies with one carrying the layer.
  layer.DieBubble({0, 3});
  auto* blue = layer.BubbleAt({0, 3});
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->lastArgument.layer, &layer);
  EXPECT_TRUE(blue->died);
  EXPECT_EQ(layer.GetBubble({0, 5}), nullptr);

  std::vector<IntCoord> match;
  BoardQueries::FindDeleteBubble(play.context, {0, 0}, BallType::eRed, match);
  EXPECT_EQ(match, (std::vector<IntCoord>{{0, 0}, {0, 1}, {0, 2}}));
  std::vector<IntCoord> lone;
  BoardQueries::FindDeleteBubble(play.context, {0, 3}, BallType::eDarkBlue, lone);
  EXPECT_TRUE(lone.empty());
  BoardQueries::FindDeleteBubble(play.context, {0, 3}, BallType::ePropBomb, lone);
  EXPECT_EQ(lone, (std::vector<IntCoord>{{0, 3}}));

  // An erased bubble is no longer found by its cell.
  EXPECT_NE(layer.EraseBubble({0, 0}), nullptr);
  EXPECT_EQ(layer.BubbleAt({0, 0}), nullptr);

  // The turn's counters change on the board.
  play.context.remainingbubble = 2;
  play.turn.AddRemainingbubble(-5, false);
  EXPECT_EQ(play.context.remainingbubble, 0);
  EXPECT_EQ(play.turn.CountCalls("AddRemainingbubble -5 false"), 1);
  layer.SetTouchEnabled(false, "FallingMatchState");
  layer.SetTouchEnabled(false, "FallingMatchState");
  layer.SetTouchEnabled(true, "FallingMatchState");
  EXPECT_FALSE(layer.TouchEnabled());
  layer.SetTouchEnabled(true, "FallingMatchState");
  layer.SetTouchEnabled(true, "FallingMatchState");
  EXPECT_TRUE(layer.TouchEnabled());
  EXPECT_EQ(layer.CountCalls("SetTouchEnabled"), 5);
}
