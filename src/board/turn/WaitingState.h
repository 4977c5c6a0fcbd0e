#pragma once
#include "board/turn/GameState.h"

namespace qb {

// Waiting for the player to release a shot (or for the auto attack to fire one).
class WaitingState : public GameState {
 public:
  using GameState::GameState;

  // With auto attack on and a colour chooser, lets the auto attack aim and fire; a board it finds
  // no angle for is replayed.
  void OnEnter() override;
  // Locks touch under "onShoot" and asks for the shooting state.
  void OnShootBegan() override;
};

}  // namespace qb
