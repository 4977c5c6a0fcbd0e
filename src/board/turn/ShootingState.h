#pragma once
#include "board/turn/GameState.h"

namespace qb {

// The loaded ball in flight, until the rules have resolved its landing.
class ShootingState : public GameState {
 public:
  using GameState::GameState;

  // Fires the loaded ball, then releases "onShoot". A shot without a flight path reports its
  // failure from inside the firing, so the state asks for waiting before it was ever updated.
  void OnEnter() override;
  void OnShootFail() override;
  void OnCollisionByLaser() override;

 private:
  // The landing has been resolved: the board settles under the "FallingMatchState" lock.
  void OnLanded();
};

}  // namespace qb
