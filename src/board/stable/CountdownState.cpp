#include "board/stable/CountdownState.h"

#include "board/model/LevelModel.h"

namespace qb {

void CountdownState::Run() {
  auto show = [this](const IntCoord& cell, int32_t value) {
    IBubble* bubble = layer.GetBubble(cell);
    if (bubble == nullptr) return;
    if (value != 0) {
      bubble->SetCover(Property::eCountdown, value);
      return;
    }
    IBubble* rock = layer.CreateBubble(BallType::eRock, cell);
    layer.ReplaceBubble(bubble, rock);
    rock->Show();
  };
  ForEachCell(layer.GetVisibleRows(), [&](const IntCoord& cell, TileModel& tile) {
    if (tile.IsUsed() && tile.HasProperty(Property::eCountdown)) Model().Countdown(cell, show);
  });
}

}  // namespace qb
