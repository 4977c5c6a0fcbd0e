#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "engine/core/Math.h"

namespace qb {

class BoardContext;

// Questions about the board that read only the cell models and the turn's rows, as plain
// functions over the board context: the colours the launcher may take, the match group of a
// landing, the balls of one colour in reach, the colour-ball count, the bottom line a scroll
// moves to and the node tag of a cell. Those that mark cells visited clear the marks first.
class BoardQueries {
 public:
  // The colours in view and the number of colour balls counted.
  struct BubbleTypesInView {
    std::vector<BallType> types;
    int32_t count = 0;
  };

  static constexpr int32_t B_TAG = 40000;
  static constexpr int32_t B_TAG1 = 50000;

  BoardQueries() = delete;

  // Colours of the colour balls (and their second colours) and of the coloured mirrors, in
  // order of discovery from the bottom line up to the top visible row, or from there up to the
  // ceiling when that finds none; laser cells are passed over. With the colour balls counted.
  static BubbleTypesInView FindBubbleTypeVecInView(const BoardContext& board);
  // Colours (and second colours) of the balls next to the open space that reaches the bottom
  // line within view; laser and lamber cells are passed over.
  static std::vector<BallType> FindBubbleTypeVecInViewLine(BoardContext& board);
  // Appends the match group of a ball of `type` landed at `cell`: the cell alone for a booster
  // ball, else the same-colour group when it has 3 cells or more.
  static void FindDeleteBubble(BoardContext& board, const IntCoord& cell, BallType type, std::vector<IntCoord>& coords);
  // Appends the balls of `color` in the destroy rows, row by row, that are not behind a closed
  // flip gate, hidden under a cloak or covered by lamber.
  static void FindSameColorBubble(const BoardContext& board, std::vector<IntCoord>& coords, BallType color);
  // The rainbow booster's cells: the colour (or coloured mirror) neighbour of the landing
  // nearest the landing point, then every ball of its colour in reach (that neighbour again).
  static void FindDeleteBubbleByPropRainbow(const BoardContext& board, std::vector<IntCoord>& coords, const IntCoord& landing,
                                            const engine::Vec2& landingPoint);
  // Colour balls from the bottom line `mapRows` up to the ceiling.
  static int32_t GetBubbleCountInLayer(const BoardContext& board);
  // One past the lowest row in use, searched upwards from two rows below the bottom line (so a
  // board grows by two rows at most per scroll); 0 when only row 0, or nothing, is in use.
  static int32_t GetBottomLine(const BoardContext& board);
  static int32_t GetTagForLocation(const IntCoord& cell);

  // Visits every cell of the rows from `from` up to `to` (both included, from >= to), clamped
  // to the grid, as visit(cell, tile); a const model gives const tiles.
  template <class Model, class Visit>
  static void RowsUpward(Model& model, int32_t from, int32_t to, Visit visit) {
    for (int32_t r = std::min(from, model.RowCount() - 1); r >= std::max(to, 0); --r) {
      for (int32_t c = 0; c < model.ColumnCount(r); ++c) visit(IntCoord(r, c), model.Tile(r, c));
    }
  }
};

}  // namespace qb
