/*
 * Maps a player's top level to the booster state whose level range holds it, and marks the booster
 * free on its unlock level.
 */
#include "screens/hud/PropUnlockState.h"

#include <array>

namespace qb {

PropUnlock PropUnlockFor(int32_t topLevel, int32_t currentLevel) {
  if (topLevel <= 3) return {PropUnlockState::eLock, false};
  if (topLevel >= 57) return {PropUnlockState::eUnlock, false};
  // Each state holds from its own level up to the next one's.
  static constexpr std::array<PropUnlockState, 6> kSteps{
      PropUnlockState::eBombBallFree, PropUnlockState::eFireBallFree, PropUnlockState::eBombBall,
      PropUnlockState::eLightningBall, PropUnlockState::eAddThreeBall, PropUnlockState::eColourfulBall};
  PropUnlockState state = kSteps.front();
  // The steps ascend, so the last match wins: top level 30 gives eLightningBall, not free since 30
  // is not 29.
  for (PropUnlockState step : kSteps)
    if (topLevel >= StateValue(step)) state = step;
  return {state, topLevel == StateValue(state) && topLevel == currentLevel};
}

}  // namespace qb
