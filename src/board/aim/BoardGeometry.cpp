/*
 * Converts between cells and board-layer points, and derives a resting board's placement from its
 * row counts and screen measures. Settled works in dependency order: free space sets the ceiling
 * marker, which sets the top wall.
 */
#include "board/aim/BoardGeometry.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "engine/render/Screen.h"

namespace qb {

namespace {
// The layer sits where the level start's slide-in leaves it, moved by every scroll since:
// each scroll moves it by B_HEIGHT x (max(new line, S) - max(old line, S)).
float LayerHeight(int32_t maplineCount, int32_t mapRows, int32_t freeSpaceLine) {
  auto rowsBeyondScreen = [&](int32_t line) { return std::max(line, freeSpaceLine); };
  return BoardGeometry::B_HEIGHT * static_cast<float>(rowsBeyondScreen(mapRows) - rowsBeyondScreen(maplineCount));
}

}  // namespace

int32_t BoardGeometry::FreeSpaceLine(int screenWidth, int screenHeight) {
  // Integer division: 1080 x 1920 gives 1, so 10 rows; 1080 x 2340 gives 2, so 11. A zero width
  // divides by 1.
  int q = screenHeight / std::max(1, screenWidth);
  return static_cast<float>(engine::Screen::kDesignHeight) / engine::Screen::kDesignWidth < static_cast<float>(q) ? 11 : 10;
}

float BoardGeometry::FreeSpace(int32_t maplineCount, int32_t freeSpaceLine, const Screen& screen) {
  float top = screen.visibleHalfHeight;
  float rowsShown = static_cast<float>(std::min(maplineCount, freeSpaceLine));
  // Default screen, 10 rows shown: 6.4 - 5.62 - 0.281 = 0.499, then less the 1.5 mark gives
  // -1.001.
  float freeSpace = B_HEIGHT * (top / B_HEIGHT - rowsShown) - B_HEIGHT / 2;
  float markBelowTop = top - screen.ballTopY;
  return freeSpace - (markBelowTop == 0 ? 1.1f : markBelowTop);
}

BoardGeometry BoardGeometry::Settled(int32_t maplineCount, int32_t mapRows, int32_t freeSpaceLine, const Screen& screen) {
  BoardGeometry g;
  g.launcher = screen.launcher;
  g.visibleHalfHeight = screen.visibleHalfHeight;
  g.maplineCount = maplineCount;
  g.freeSpace = FreeSpace(maplineCount, freeSpaceLine, screen);
  g.layerOrigin = {-DESIGN_HALF_WIDTH, LayerHeight(maplineCount, mapRows, freeSpaceLine)};
  g.ceilingY = g.layerOrigin.y + CeilingHeight(g.freeSpace, screen.topLineHeight, maplineCount);
  // SetTopHeight reads visibleHalfHeight, so that must be assigned first.
  g.SetTopHeight(g.ceilingY);
  return g;
}

BoardGeometry BoardGeometry::Settled(BoardContext& board, const Screen& screen) {
  return Settled(board.levelModel().mapline_count, board.mapRows, board.FREE_SPACE_LINE, screen);
}

engine::Vec2 BoardGeometry::ConvertToLocalPosition(const IntCoord& cell) const {
  float x = B_OFFSETX + B_WIDTH * static_cast<float>(cell.col) + (cell.Parity() != 0 ? B_WIDTH : B_WIDTH / 2);
  float y = freeSpace + B_HEIGHT * static_cast<float>(maplineCount - cell.row);
  return {x, y};
}

IntCoord BoardGeometry::ConverToIntCoord(const engine::Vec2& local) const {
  // Adding half a row before truncating picks the nearest row centre. The cast rounds towards
  // zero, so points slightly above row 0's band still give row 0.
  auto row = static_cast<int32_t>((B_HEIGHT / 2 + freeSpace + B_HEIGHT * static_cast<float>(maplineCount) - local.y) / B_HEIGHT);
  float x = local.x;
  if (row % 2 == 1) x -= B_WIDTH / 2;
  return {row, static_cast<int32_t>(x / B_WIDTH)};
}

void BoardGeometry::SetTopHeight(float height) {
  // With a half height of 6.4 the limit is about 6.23: a marker at 6.0 puts the wall at 6.15, one
  // at 6.3 at 6.55.
  topWallY = (height < visibleHalfHeight - 0.3f * B_HEIGHT ? height : visibleHalfHeight) + TOP_WALL_GAP;
}

}  // namespace qb
