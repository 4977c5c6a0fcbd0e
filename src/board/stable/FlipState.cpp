/*
 * Swaps open (1) and closed (2) in the model, and keeps the cell's laser and flip cover in step
 * with it.
 */
#include "board/stable/FlipState.h"

namespace qb {

namespace {
constexpr int32_t kOpen = 1;
constexpr int32_t kClosed = 2;
}  // namespace

void FlipState::Run() { Flip(); }

void FlipState::Flip() {
  ForEachCellUpward(0, [this](const IntCoord& cell, TileModel& tile) {
    if (!tile.HasProperty(Property::eFlip)) return;
    int32_t value = tile.PropertyValue(Property::eFlip);
    auto laser = board.laserMap.find(cell);
    // Most steps below work without a laser; null just means there is none to switch.
    ICover* laserCover = laser == board.laserMap.end() ? nullptr : laser->second;
    ITileNode::Argument argument;
    argument.Set(tile.TypeId());
    if (value == kClosed) {
      value = kOpen;
      if (laserCover) laserCover->Active(argument);
    } else if (value == kOpen) {
      value = kClosed;
      if (laserCover) laserCover->Negative(argument);
    }
    // A value other than 1 or 2 is written back unchanged.
    tile.SetProperty(Property::eFlip, value);
    if (IBubble* bubble = board.layer.GetBubble(cell)) bubble->SetCover(Property::eFlip, value);
  });
}

}  // namespace qb
