/*
 * Works out which rows of the board are in view or in reach of the rules, counted from the bottom
 * line mapRows, and clears the visited marks.
 */
#include "board/turn/BoardContext.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/GamePlayLogic.h"

namespace qb {

BoardContext::BoardContext(IGameLayer& layer, ITurnFlow& turn, LevelModel& model)
    : layer(layer), turn(turn), mapRows(model.mapline_count), model_(model), logic_(std::make_unique<GamePlayLogic>(*this, model)) {}

BoardContext::~BoardContext() = default;

// With FREE_SPACE_LINE 11 and mapRows 20 the top row is 7 and the visible rows are [7, 20); with
// mapRows 12 they are [0, 13), past the bottom line.
int32_t BoardContext::GetTopRow() const { return FREE_SPACE_LINE + 1 < mapRows ? mapRows - FREE_SPACE_LINE - 2 : 0; }

BoardContext::RowPair BoardContext::GetVisibleRows() const {
  int32_t top = GetTopRow();
  return {top, top + FREE_SPACE_LINE + 2};
}

BoardContext::RowPair BoardContext::GetDestroyRows() const {
  RowPair rows = GetVisibleRows();
  // The test keeps the first row from going below 0.
  if (rows[0] >= GamePlayConfig::SPACE_LINE_EXT) rows[0] -= GamePlayConfig::SPACE_LINE_EXT;
  return rows;
}

int32_t BoardContext::GetLocalZOrderForLocation(const IntCoord& cell) { return cell.col + cell.row * LevelMeta::MAX_COL; }

void BoardContext::ResetBubbleState() {
  for (int32_t r = std::min(mapRows, model_.RowCount() - 1); r >= 0; --r) {
    for (auto& tile : model_.tiles[r]) tile.isProcess = false;
  }
}

}  // namespace qb
