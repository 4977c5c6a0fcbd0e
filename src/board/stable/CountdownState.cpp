/*
 * Leaves the ticking to the model, which passes the remaining count to a callback that updates
 * just the view.
 */
#include "board/stable/CountdownState.h"

#include "board/model/LevelModel.h"

namespace qb {

void CountdownState::Run() {
  auto show = [this](const IntCoord& cell, int32_t value) {
    IBubble* bubble = board.layer.GetBubble(cell);
    // A cell without a view still ticks in the model; there is simply nothing to draw.
    if (bubble == nullptr) return;
    if (value != 0) {
      bubble->SetCover(Property::eCountdown, value);
      return;
    }
    IBubble* rock = board.layer.CreateBubble(BallType::eRock, cell);
    board.layer.ReplaceBubble(bubble, rock);
    rock->Show();
  };
  ForEachCell(board.GetVisibleRows(), [&](const IntCoord& cell, TileModel& tile) {
    if (tile.IsUsed() && tile.HasProperty(Property::eCountdown)) Model().Countdown(cell, show);
  });
}

}  // namespace qb
