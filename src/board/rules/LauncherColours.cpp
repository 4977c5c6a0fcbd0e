/*
 * Recolours pieces by adding the loaded ball's colour number to the piece's base kind. Both entry
 * points walk the open cells and write each change to the tile and its view. A ball without colour
 * leaves mirrors and megacells as they were, but sends boxes back to their base kind.
 */
#include "board/rules/LauncherColours.h"

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BoardQueries.h"
#include "board/seams/IBubble.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

namespace {
// Every cell in use and not behind a closed flip gate, from the bottom line up to the ceiling.
template <class Visit>
void OpenCells(BoardContext& board, Visit visit) {
  BoardQueries::RowsUpward(board.levelModel(), board.mapRows, 0, [&](const IntCoord& cell, TileModel& tile) {
    if (tile.IsUsed() && !tile.IsFlipClose()) visit(cell, tile);
  });
}

// The tile changes even when the cell has no view.
void Recolour(BoardContext& board, const IntCoord& cell, TileModel& tile, BallType type, BallType dye) {
  tile.SetTypeId(type);
  if (IBubble* bubble = board.layer.GetBubble(cell)) {
    bubble->SetTypeId(type);
    bubble->Dye(dye);
  }
}

// Relies on coloured kinds following their base in colour order: colour 3 makes a mirror eMirror +
// 3. GamePlayLogic::RemoveSingleColorBox subtracts the base again.
BallType Plus(BallType base, BallType color) { return static_cast<BallType>(ToInt(base) + ToInt(color)); }
}  // namespace

void LauncherColours::OnShootBallChangedBegan(BoardContext& board, BallType current) {
  if (!PropertyUtil::IsColorBall(current)) return;
  OpenCells(board, [&](const IntCoord& cell, TileModel& tile) {
    BallType type = tile.TypeId();
    if (PropertyUtil::IsMirrorBall(type)) {
      Recolour(board, cell, tile, Plus(BallType::eMirror, current), current);
    } else if (PropertyUtil::IsMegacellBall(type) && !tile.IsCloakHide()) {
      Recolour(board, cell, tile, Plus(BallType::eMegacell, current), current);
    }
  });
}

void LauncherColours::OnShootBallChangedEnded(BoardContext& board, BallType current) {
  BallType color = PropertyUtil::IsColorBall(current) ? current : BallType::eNull;
  OpenCells(board, [&](const IntCoord& cell, TileModel& tile) {
    // Runs for a colourless ball too, since adding eNull gives the plain box.
    if (PropertyUtil::IsSingleColorBall(tile.TypeId(), false) && !tile.HasProperty(Property::eCloak, 2)) {
      Recolour(board, cell, tile, Plus(BallType::eSingleColorBox, color), color);
    }
  });
}

}  // namespace qb
