#pragma once
#include <cstdint>
#include <functional>

#include "board/model/BallType.h"

namespace qb {

// The turn of a level as the rules, the turn machine and the between-shot states call it: the
// shot, the settle step, the end of turn, the aim by angle and the turn's counters. TurnFlow is
// the one implementation the play layers share; the board tests record these calls in a fake.
class ITurnFlow {
 public:
  virtual ~ITurnFlow() = default;

  // Fires the loaded ball along the released aim; `landed` once it has landed and the rules
  // have the landing.
  virtual void ShootBubble(std::function<void()> landed) = 0;
  // One frame of the settle step: the removal and falling runners, then the scroll.
  virtual void FallingMatchUpdate(float dt) = 0;
  // The end of turn: the next ball, or a win or a loss.
  virtual void CheckGameState() = 0;
  // The auto attack found no shot.
  virtual void AutoAttackReplay() = 0;
  virtual void OnTouchBegan(float angle) = 0;
  virtual void OnTouchEnded(float angle) = 0;
  virtual void AddRemainingbubble(int32_t count, bool gameOver) = 0;
  virtual void AddDropCountInLoop() = 0;
  virtual void AddDestroyBall(BallType type) = 0;
  virtual void SetNeedCheckFalling() = 0;
  // A laser caught the flying shot: the turn goes on to the settle step.
  virtual void OnCollisionByLaser() {}
};

}  // namespace qb
