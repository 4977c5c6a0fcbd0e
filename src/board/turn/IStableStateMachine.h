#pragma once

namespace qb {

// The after-shot chain of between-shot board behaviours (StableStateMachine) as the turn state
// machine drives it: its falling-and-matching state starts the chain on each settled board and
// stops it when the turn ends or the level is decided.
class IStableStateMachine {
 public:
  virtual ~IStableStateMachine() = default;
  // The board has settled: start the chain, or resume it after a paused state.
  virtual void OnEnter() = 0;
  // Leave the current state; the chain is idle again.
  virtual void OnExit() = 0;
  // The frame time for the chain's current state, when it has one.
  virtual void Update(float dt) = 0;
};

}  // namespace qb
