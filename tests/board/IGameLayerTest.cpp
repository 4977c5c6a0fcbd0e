#include "board/seams/IGameLayer.h"

#include <gtest/gtest.h>

#include "board/fakes/BoardText.h"
#include "board/fakes/FakeGameLayer.h"
#include "board/rules/GamePlayConfig.h"

using qb::BallType;
using qb::IntCoord;
using qb::testing::BoardText;
using qb::testing::FakeBubble;
using qb::testing::FakeGameLayer;

TEST(IGameLayerTest, VisibleAndDestroyRowsFollowTheBottomLine) {
  auto board = BoardText::Board({"1"});
  FakeGameLayer layer(*board);
  struct Case {
    int mapRows, freeSpace, top;
  } cases[] = {{30, 11, 17}, {12, 11, 0}, {13, 11, 0}, {14, 11, 1}, {30, 10, 18}, {100, 11, 87}};
  for (const Case& c : cases) {
    layer.mapRows = c.mapRows;
    layer.FREE_SPACE_LINE = c.freeSpace;
    EXPECT_EQ(layer.GetTopRow(), c.top) << c.mapRows;
    EXPECT_EQ(layer.GetVisibleRows(), (qb::IGameLayer::RowPair{c.top, c.top + c.freeSpace + 2})) << c.mapRows;
  }
  layer.mapRows = 30;
  layer.FREE_SPACE_LINE = 11;
  int previous = qb::GamePlayConfig::SPACE_LINE_EXT;
  qb::GamePlayConfig::SPACE_LINE_EXT = 3;
  EXPECT_EQ(layer.GetDestroyRows(), (qb::IGameLayer::RowPair{14, 30}));
  qb::GamePlayConfig::SPACE_LINE_EXT = previous;
  EXPECT_EQ(layer.GetDestroyRows(), (qb::IGameLayer::RowPair{17, 30}));
  EXPECT_EQ(layer.GetLocalZOrderForLocation({3, 4}), 37);
}

TEST(IGameLayerTest, ResetBubbleStateClearsMarksUpToTheLastRowEvenPastTheGrid) {
  auto board = BoardText::Board({"1"});
  FakeGameLayer layer(*board);
  board->Tile(99, 3).isProcess = true;
  board->Tile(0, 0).isProcess = true;
  board->Tile(40, 0).isProcess = true;
  layer.mapRows = 100;  // one past the last row
  layer.ResetBubbleState();
  EXPECT_FALSE(board->Tile(99, 3).isProcess);
  EXPECT_FALSE(board->Tile(0, 0).isProcess);
  EXPECT_FALSE(board->Tile(40, 0).isProcess);
}

TEST(IGameLayerTest, FakeLayerAnswersFromTheBoardAndRecordsCalls) {
  // Given a board with a red group of three and a lone blue ball,
  auto board = BoardText::Board({"6 6 6 1"});
  FakeGameLayer layer(*board);
  // DieBubble without an argument dies with one carrying the layer.
  layer.DieBubble({0, 3});
  auto* blue = layer.BubbleAt({0, 3});
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->lastArgument.layer, &layer);
  EXPECT_TRUE(blue->died);
  EXPECT_EQ(layer.GetBubble({0, 5}), nullptr);

  std::vector<IntCoord> match;
  layer.FindDeleteBubble({0, 0}, BallType::eRed, match);
  EXPECT_EQ(match, (std::vector<IntCoord>{{0, 0}, {0, 1}, {0, 2}}));
  std::vector<IntCoord> lone;
  layer.FindDeleteBubble({0, 3}, BallType::eDarkBlue, lone);
  EXPECT_TRUE(lone.empty());
  layer.FindDeleteBubble({0, 3}, BallType::ePropBomb, lone);
  EXPECT_EQ(lone, (std::vector<IntCoord>{{0, 3}}));

  // An erased bubble is no longer found by its cell.
  EXPECT_NE(layer.EraseBubble({0, 0}), nullptr);
  EXPECT_EQ(layer.BubbleAt({0, 0}), nullptr);

  layer.remainingbubble = 2;
  layer.AddRemainingbubble(-5, false);
  EXPECT_EQ(layer.remainingbubble, 0);
  layer.SetTouchEnabled(false, "FallingMatchState");
  layer.SetTouchEnabled(false, "FallingMatchState");
  layer.SetTouchEnabled(true, "FallingMatchState");
  EXPECT_FALSE(layer.TouchEnabled());
  layer.SetTouchEnabled(true, "FallingMatchState");
  layer.SetTouchEnabled(true, "FallingMatchState");
  EXPECT_TRUE(layer.TouchEnabled());
  EXPECT_EQ(layer.CountCalls("SetTouchEnabled"), 5);
  EXPECT_EQ(layer.CountCalls("FindDeleteBubble 0 3"), 2);
}
