/*
 * Checks the row ranges a board context derives from its map row count and free space, and how far
 * its reset of tile marks reaches. The tests set the context's fields directly, so the one-row
 * board text does not limit the row numbers used.
 */
#include "board/turn/BoardContext.h"

#include <gtest/gtest.h>

#include "board/fakes/PlayBoard.h"
#include "board/rules/GamePlayConfig.h"

using qb::BoardContext;
using qb::testing::PlayBoard;

TEST(BoardContextTest, VisibleAndDestroyRowsFollowTheBottomLine) {
  PlayBoard play({"1"});
  BoardContext& board = play.context;
  struct Case {
    int mapRows, freeSpace, top;
  } cases[] = {{30, 11, 17}, {12, 11, 0}, {13, 11, 0}, {14, 11, 1}, {30, 10, 18}, {100, 11, 87}};
  // The top row is mapRows - freeSpace - 2, at least 0: 30 - 11 - 2 = 17, while 12 - 11 - 2 = -1
  // becomes 0. The visible range then ends at 13, past the map's 12 rows.
  for (const Case& c : cases) {
    board.mapRows = c.mapRows;
    board.FREE_SPACE_LINE = c.freeSpace;
    EXPECT_EQ(board.GetTopRow(), c.top) << c.mapRows;
    EXPECT_EQ(board.GetVisibleRows(), (BoardContext::RowPair{c.top, c.top + c.freeSpace + 2})) << c.mapRows;
  }
  board.mapRows = 30;
  board.FREE_SPACE_LINE = 11;
  // The setting is static and would leak into other tests, so it is put back; 3 extra lines move
  // the first destroy row from 17 to 14.
  int previous = qb::GamePlayConfig::SPACE_LINE_EXT;
  qb::GamePlayConfig::SPACE_LINE_EXT = 3;
  EXPECT_EQ(board.GetDestroyRows(), (BoardContext::RowPair{14, 30}));
  qb::GamePlayConfig::SPACE_LINE_EXT = previous;
  EXPECT_EQ(board.GetDestroyRows(), (BoardContext::RowPair{17, 30}));
  EXPECT_EQ(BoardContext::GetLocalZOrderForLocation({3, 4}), 37);
}

TEST(BoardContextTest, ResetBubbleStateClearsMarksUpToTheLastRowEvenPastTheGrid) {
  PlayBoard play({"1"});
  qb::LevelModel& board = *play.model;
  board.Tile(99, 3).isProcess = true;
  board.Tile(0, 0).isProcess = true;
  board.Tile(40, 0).isProcess = true;
  // The count equals the row after 99, so a reset that includes row mapRows must stop at the
  // grid's end.
  play.context.mapRows = 100;  // one past the last row
  play.context.ResetBubbleState();
  EXPECT_FALSE(board.Tile(99, 3).isProcess);
  EXPECT_FALSE(board.Tile(0, 0).isProcess);
  EXPECT_FALSE(board.Tile(40, 0).isProcess);
}
