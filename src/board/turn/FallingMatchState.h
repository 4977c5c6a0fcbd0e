#pragma once
#include <memory>

#include "board/turn/GameState.h"
#include "board/turn/IStableStateMachine.h"

namespace qb {

// The board settling after a shot: the removal and falling runners play each frame, then the
// after-shot chain runs on every settled board until the turn ends.
class FallingMatchState : public GameState {
 public:
  // `stableFSM` is the after-shot chain; it must be given.
  FallingMatchState(StateMachine& stateMachine, std::unique_ptr<IStableStateMachine> stableFSM);

  void Update(float dt) override;
  void OnBoardStableBegan() override;
  // The level goes on: back to waiting, the chain stopped, "FallingMatchState" released.
  void OnBoardStableEnded() override;
  // The level is won or lost: the chain stops and the machine stays here.
  void AfterRefreshStable() override;

 private:
  std::unique_ptr<IStableStateMachine> stableFSM_;
};

}  // namespace qb
