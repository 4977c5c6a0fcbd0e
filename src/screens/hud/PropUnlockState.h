#pragma once
#include <cstdint>

namespace qb {

// The booster bar's unlock state, by the player's top level.
enum class PropUnlockState : int32_t {
  eLock = 1,
  eBombBallFree = 4,
  eFireBallFree = 8,
  eBombBall = 13,
  eSuperBombBall = 24,
  eLightningBall = 29,
  eFireBall = 38,
  eAddThreeBall = 39,
  eColourfulBall = 56,
  eUnlock = 57,
};

struct PropUnlock {
  PropUnlockState state = PropUnlockState::eUnlock;
  // The level played is the one on which the state's booster unlocks: it is free there.
  bool isPropFree = false;
};

// The state a top level gives, and whether the current level is the unlock level.
PropUnlock PropUnlockFor(int32_t topLevel, int32_t currentLevel);

inline int32_t StateValue(PropUnlockState state) { return static_cast<int32_t>(state); }

}  // namespace qb
