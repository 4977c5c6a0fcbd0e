#include "board/aim/BoardGeometry.h"

#include <gtest/gtest.h>

#include "board/model/LevelMeta.h"

using qb::BoardGeometry;
using qb::BoardScreen;
using qb::IntCoord;

namespace {
constexpr float kRow = BoardGeometry::B_HEIGHT;
constexpr float kEps = 1e-4f;
}  // namespace

TEST(BoardGeometryTest, EveryCellIsFoundAgainUnderItsCentre) {
  // Given a short board at the start and a deep one scrolled halfway,
  for (const BoardGeometry& g : {BoardGeometry::Settled(5, 5, 11), BoardGeometry::Settled(60, 30, 10)}) {
    // then the cell under each centre of the 100 x 11 grid is that cell.
    for (int r = 0; r < qb::LevelMeta::MAX_ROW; ++r) {
      for (int c = 0; c < qb::LevelMeta::MAX_COL - r % 2; ++c) {
        ASSERT_EQ(g.ConverToIntCoord(g.ConvertToLocalPosition({r, c})), IntCoord(r, c)) << r << "," << c;
      }
    }
  }
}

TEST(BoardGeometryTest, TheHighestRowOnScreenSitsHalfARowBelowTheBallTopMark) {
  BoardScreen screen;
  struct Case {
    int maplineCount, mapRows, freeSpaceLine;
    IntCoord highestShown;
  };
  // A short board shows its ceiling row; a deep one the rows above its bottom line, before and
  // after the bottom line moved up by ten rows (the board slid down by ten rows).
  for (const Case& k : {Case{5, 5, 11, {0, 0}}, Case{40, 40, 11, {29, 0}}, Case{40, 30, 11, {19, 0}}, Case{40, 8, 10, {0, 0}}}) {
    BoardGeometry g = BoardGeometry::Settled(k.maplineCount, k.mapRows, k.freeSpaceLine);
    EXPECT_NEAR(g.WorldPosition(k.highestShown).y, screen.ballTopY - kRow / 2, kEps) << k.maplineCount << " " << k.mapRows;
  }
}

TEST(BoardGeometryTest, ABallTopMarkLeftAtTheTopEdgeCountsAsOnePointOneBelowIt) {
  BoardScreen screen;
  screen.ballTopY = screen.visibleHalfHeight;
  BoardGeometry g = BoardGeometry::Settled(5, 5, 11, screen);
  EXPECT_NEAR(g.WorldPosition({0, 0}).y, screen.visibleHalfHeight - 1.1f - kRow / 2, kEps);
}

TEST(BoardGeometryTest, TheTopWallFollowsTheCeilingUntilItLeavesTheScreen) {
  // Given a short board, the ceiling marker stands 0.1 + 0.15 above row 0 inside the screen,
  BoardGeometry shortBoard = BoardGeometry::Settled(5, 5, 11);
  EXPECT_NEAR(shortBoard.ceilingY, shortBoard.WorldPosition({0, 0}).y + 0.25f, kEps);
  EXPECT_TRUE(shortBoard.LineInScreen());
  // so the top wall stands 0.15 above the marker;
  EXPECT_NEAR(shortBoard.topWallY, shortBoard.ceilingY + 0.15f, kEps);
  // a deep board's ceiling is above the screen and the wall stays just above the visible top.
  BoardGeometry deepBoard = BoardGeometry::Settled(40, 40, 11);
  EXPECT_FALSE(deepBoard.LineInScreen());
  EXPECT_NEAR(deepBoard.topWallY, deepBoard.visibleHalfHeight + 0.15f, kEps);
  // A marker less than 0.3 rows below the visible top no longer pulls the wall down.
  BoardGeometry g = shortBoard;
  g.SetTopHeight(g.visibleHalfHeight - 0.3f * kRow);
  EXPECT_NEAR(g.topWallY, g.visibleHalfHeight + 0.15f, kEps);
  g.SetTopHeight(g.visibleHalfHeight - 0.31f * kRow);
  EXPECT_NEAR(g.topWallY, g.visibleHalfHeight - 0.31f * kRow + 0.15f, kEps);
}
