/*
 * Derives row ranges from mapRows and clears per-tile process marks. The visible range is
 * half-open: with mapRows at FREE_SPACE_LINE + 5 it runs from row 3 up to, but excluding, mapRows.
 */
#include "board/seams/IGameLayer.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/rules/GamePlayConfig.h"

namespace qb {

int32_t IGameLayer::GetTopRow() const { return FREE_SPACE_LINE + 1 < mapRows ? mapRows - FREE_SPACE_LINE - 2 : 0; }

IGameLayer::RowPair IGameLayer::GetVisibleRows() const {
  int32_t top = GetTopRow();
  return {top, top + FREE_SPACE_LINE + 2};
}

IGameLayer::RowPair IGameLayer::GetDestroyRows() const {
  RowPair rows = GetVisibleRows();
  // Extends upward only when all SPACE_LINE_EXT rows fit, so the top stays nonnegative.
  if (rows[0] >= GamePlayConfig::SPACE_LINE_EXT) rows[0] -= GamePlayConfig::SPACE_LINE_EXT;
  return rows;
}

int32_t IGameLayer::GetLocalZOrderForLocation(const IntCoord& cell) const { return cell.col + cell.row * LevelMeta::MAX_COL; }

void IGameLayer::ResetBubbleState() {
  LevelModel& model = levelModel();
  for (int32_t r = std::min(mapRows, model.RowCount() - 1); r >= 0; --r) {
    for (auto& tile : model.tiles[r]) tile.isProcess = false;
  }
}

}  // namespace qb
