/*
 * Visits the whole grid, not just the visible rows, and untags each cell before the turn's check
 * runs.
 */
#include "board/stable/CheckState.h"

#include "board/model/LevelModel.h"

namespace qb {

void CheckState::CheckGame() {
  LevelModel& model = Model();
  for (int32_t r = 0; r < model.RowCount(); ++r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) model.Tile(r, c).EraseTag(Property::eUFO);
  }
  board.turn.CheckGameState();
}

}  // namespace qb
