#pragma once

namespace qb {

class StateMachine;

// One phase of a turn. A state asks for a switch by setting `next`; the machine follows the link
// at its next update. Events a state does not list are ignored there.
class GameState {
 public:
  explicit GameState(StateMachine& stateMachine) : stateMachine(stateMachine) {}
  virtual ~GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  virtual void Update(float dt);
  virtual void OnEnter();
  virtual void OnExit();
  virtual void AfterRefreshStable();
  virtual void OnBoardStableBegan();
  virtual void OnBoardStableEnded();
  virtual void OnShootBegan();
  virtual void OnShootFail();
  virtual void OnCollisionByLaser();

  // The state to switch to at the next update; none for none.
  GameState* next = nullptr;
  StateMachine& stateMachine;
};

}  // namespace qb
