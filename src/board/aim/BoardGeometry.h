#pragma once
#include <cstdint>

#include "board/model/IntCoord.h"
#include "engine/core/Math.h"

namespace qb {

class BoardContext;

// The screen measures that come from the camera and the HUD layout, in world units. The defaults
// stand for the design screen when no scene is running: the camera shows the design height (half
// height 6.4), the HUD's ball-top mark is 1.5 below the top edge, the launcher 2 above the bottom
// edge in the middle, and the ceiling marker's sprite is 0.1 high.
struct BoardScreen {
  float visibleHalfHeight = 6.4f;
  float ballTopY = 6.4f - 1.5f;
  engine::Vec2 launcher{0.0f, 2.0f - 6.4f};
  float topLineHeight = 0.1f;
};

// Where the board stands on the play screen, in world units (1 unit = 100 pixels of the
// 720 x 1280 design screen, origin at the screen centre, y up). Every measure that the aim
// path, the landing snap and the cell lookups use is here, so the play scene, its aim line
// and the scene-less stand-ins agree exactly.
//
// Constants:
//   B_WIDTH 0.659        distance between the centres of two neighbours in a row
//   B_HEIGHT 0.562       vertical distance between the centres of two rows
//   B_OFFSETX 0          x of the left edge of column 0 in board-layer space
//   CELL_RADIUS          B_WIDTH / 2: a cell's circle in the landing snap
//   BUBBLE_RADIUS 0.38   a ball's aim-ray collider (BIG_COIN_RADIUS 1.0 for a big coin's centre)
//   side walls           x = -/+ 3.5 for ordinary balls (0.1 inside the 3.6 half width),
//                        -/+ 3.8 for fire balls (0.2 outside it)
//   bottom wall          y = -7.4 (1 below the 6.4 half height)
//   top wall             0.15 above the ceiling marker while the marker is at least 0.3 rows
//                        below the visible top, else 0.15 above the visible top
//   RAY_LENGTH 20        reach of one ray cast
//   BOUNCE_STEP 0.2      a reflected ray restarts this far past the reflection point
// The walls are the faces that the rays meet: lines at these positions.
//
// Placement (set by the play scene from its nodes, or by Settled for a board with no scene):
// the launcher's mouth, the board layer's world position, the layer-space height of the
// bottom row of the level, the ceiling marker and the top wall.
//
// Cell centres in board-layer space: x = B_OFFSETX + B_WIDTH x col + (B_WIDTH in odd rows,
// else B_WIDTH / 2), y = freeSpace + B_HEIGHT x (maplineCount - row). The layer is never scaled
// or rotated, so world = layerOrigin + layer position.
class BoardGeometry {
 public:
  static constexpr float B_WIDTH = 0.659f;
  static constexpr float B_HEIGHT = 0.562f;
  static constexpr float B_OFFSETX = 0.0f;
  static constexpr float CELL_RADIUS = B_WIDTH / 2;
  static constexpr float BUBBLE_RADIUS = 0.38f;
  static constexpr float BIG_COIN_RADIUS = 1.0f;
  static constexpr float DESIGN_HALF_WIDTH = 3.6f;
  static constexpr float DESIGN_HALF_HEIGHT = 6.4f;
  static constexpr float SIDE_WALL_X = DESIGN_HALF_WIDTH - 0.1f;
  static constexpr float FIRE_BALL_SIDE_WALL_X = DESIGN_HALF_WIDTH + 0.2f;
  static constexpr float BOTTOM_WALL_Y = -1.0f - DESIGN_HALF_HEIGHT;
  static constexpr float TOP_WALL_GAP = 0.15f;
  static constexpr float TOP_LINE_GAP = 0.15f;
  static constexpr float RAY_LENGTH = 20.0f;
  static constexpr float BOUNCE_STEP = 0.2f;

  using Screen = BoardScreen;

  // The rows of free space a screen of this many pixels shows: 11 when the whole-number quotient
  // height / width exceeds the design's 12.8 / 7.2 (screens at least twice as tall as wide),
  // else 10.
  static int32_t FreeSpaceLine(int screenWidth, int screenHeight);
  // The board-layer height of row `maplineCount` (freeSpace): the highest row the first screen
  // shows has its centre half a row below the HUD's ball-top mark; a mark left exactly at the top
  // edge counts as 1.1 below it.
  static float FreeSpace(int32_t maplineCount, int32_t freeSpaceLine, const Screen& screen);
  // The board-layer height of the ceiling marker above `rows` rows: its sprite's height plus 0.15
  // above the centre of the top one.
  static float CeilingHeight(float freeSpace, float topLineHeight, int32_t rows) {
    return freeSpace + topLineHeight + TOP_LINE_GAP + B_HEIGHT * static_cast<float>(rows);
  }
  // The board at rest after the level's slide-in and every scroll so far: the layer placed as
  // the level start and the scrolls leave it for a level of `maplineCount` rows whose bottom
  // line is `mapRows`, with `freeSpaceLine` rows of free space on screen.
  static BoardGeometry Settled(int32_t maplineCount, int32_t mapRows, int32_t freeSpaceLine, const Screen& screen = {});
  // The same for the play layer's board, bottom line and free-space rows.
  static BoardGeometry Settled(BoardContext& board, const Screen& screen = {});

  // The centre of a cell in board-layer space; rows off the grid lie on the same lattice.
  engine::Vec2 ConvertToLocalPosition(const IntCoord& cell) const;
  // The cell under a board-layer point; it may lie off the grid (negative rows count as even).
  IntCoord ConverToIntCoord(const engine::Vec2& local) const;
  engine::Vec2 ToLocal(const engine::Vec2& world) const { return world - layerOrigin; }
  engine::Vec2 ToWorld(const engine::Vec2& local) const { return local + layerOrigin; }
  engine::Vec2 WorldPosition(const IntCoord& cell) const { return ToWorld(ConvertToLocalPosition(cell)); }
  // The ceiling marker is inside the screen: the top wall stops rays instead of reflecting them.
  bool LineInScreen() const { return ceilingY < visibleHalfHeight; }
  // The top wall for a ceiling marker at world height `height`.
  void SetTopHeight(float height);

  engine::Vec2 launcher{};
  engine::Vec2 layerOrigin{-DESIGN_HALF_WIDTH, 0.0f};
  float freeSpace = 0;
  int32_t maplineCount = 0;
  float visibleHalfHeight = DESIGN_HALF_HEIGHT;
  // World heights of the ceiling marker and of the top wall's face.
  float ceilingY = 0;
  float topWallY = DESIGN_HALF_HEIGHT;
};

}  // namespace qb
