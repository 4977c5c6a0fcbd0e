/*
 * Swaps 1 (shown) and 2 (hidden) in the model, then gives the cover the same value.
 */
#include "board/stable/CloakState.h"

namespace qb {

namespace {
constexpr int32_t kShown = 1;
constexpr int32_t kHidden = 2;
}  // namespace

void CloakState::Run() { Countdown(); }

void CloakState::Countdown() {
  ForEachCellUpward(0, [this](const IntCoord& cell, TileModel& tile) {
    int32_t value = tile.PropertyValue(Property::eCloak);
    // Tiles without a cloak, or with some other value, are left as they are.
    if (value != kShown && value != kHidden) return;
    value = value == kShown ? kHidden : kShown;
    tile.SetProperty(Property::eCloak, value);
    if (IBubble* bubble = board.layer.GetBubble(cell)) bubble->SetCover(Property::eCloak, value);
  });
}

}  // namespace qb
