#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "board/turn/FallingMatchState.h"
#include "board/turn/GameState.h"
#include "board/turn/IStableStateMachine.h"
#include "board/turn/ShootingState.h"
#include "board/turn/WaitingState.h"

namespace qb {

class BoardContext;

// The turn of play: waiting for a shot, the shot in flight, the board settling. The play layer
// creates it when a level starts, updates it once a frame and forwards the turn's events to the
// current state. A switch asked for during a frame takes effect at the start of the next update.
// Input is locked under named tags while a shot is under way: "onShoot" from the release of the
// aim until the ball flies, "FallingMatchState" from the landing until the after-shot chain ends.
class StateMachine {
 public:
  // The auto attack (AutoAttackLogic::Attack): -1 not ready, 0 no angle found, 1 fired.
  using AutoAttack = std::function<int32_t(BoardContext&)>;

  static constexpr std::string_view kShootLock = "onShoot";
  static constexpr std::string_view kSettleLock = "FallingMatchState";

  // Starts in the waiting state. `stableFSM` is the after-shot chain run on settled boards.
  StateMachine(BoardContext& board, std::unique_ptr<IStableStateMachine> stableFSM);
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  BoardContext& Board() const { return board_; }
  // Follows the `next` links from `target` to the end of the chain, leaves the current state
  // and enters that one; none does nothing.
  void ChangeState(GameState* target);
  void Update(float dt);

  // The player released the touch with a valid aim and shots left.
  void OnShootBegan() { currentState_->OnShootBegan(); }
  // The release had no valid aim, or the shot no flight path.
  void OnShootFail() { currentState_->OnShootFail(); }
  // A laser stopped the flying shot.
  void OnCollisionByLaser() { currentState_->OnCollisionByLaser(); }
  // The board has settled after a shot.
  void OnBoardStableBegan() { currentState_->OnBoardStableBegan(); }
  // The after-shot check found the level still running.
  void OnBoardStableEnded() { currentState_->OnBoardStableEnded(); }
  // The level is won or lost.
  void AfterRefreshStable() { currentState_->AfterRefreshStable(); }

  void InitState() { ChangeState(&waitingState_); }
  GameState* CurrentState() const { return currentState_; }
  WaitingState& GetWaitingState() { return waitingState_; }
  ShootingState& GetShootingState() { return shootingState_; }
  FallingMatchState& GetFallingMatchState() { return fallingMatchState_; }

  // Set by the play layer while auto attack may run; none: the waiting state never auto plays.
  AutoAttack autoAttack;

 private:
  static constexpr int kStateCount = 3;

  BoardContext& board_;
  GameState* currentState_ = nullptr;
  FallingMatchState fallingMatchState_;
  WaitingState waitingState_;
  ShootingState shootingState_;
};

}  // namespace qb
