/*
 * Each call is logged first, then applied to the attached board, counted here, or passed to a hook
 * if the test has set one. Methods that change the board go through Board(), so before Attach they
 * throw with their call already in the log.
 */
#include "board/fakes/FakeTurnFlow.h"

#include <algorithm>
#include <stdexcept>

#include "board/turn/BoardContext.h"

namespace qb::testing {

BoardContext& FakeTurnFlow::Board() const {
  if (board_ == nullptr) throw std::logic_error("FakeTurnFlow: attached to no board");
  return *board_;
}

void FakeTurnFlow::ShootBubble(std::function<void()> landedCallback) {
  Log("ShootBubble");
  landed = std::move(landedCallback);
}

void FakeTurnFlow::FallingMatchUpdate(float dt) {
  Log("FallingMatchUpdate");
  if (onFallingMatchUpdate) onFallingMatchUpdate(dt);
}

void FakeTurnFlow::CheckGameState() {
  Log("CheckGameState");
  if (onCheckGameState) onCheckGameState();
}

void FakeTurnFlow::AddRemainingbubble(int32_t count, bool gameOver) {
  Log("AddRemainingbubble", count, gameOver);
  // Never drops below zero: 3 left and a count of -5 give max(0, -2) = 0.
  Board().remainingbubble = std::max(0, Board().remainingbubble + count);
}

void FakeTurnFlow::AddDropCountInLoop() {
  Log("AddDropCountInLoop");
  ++Board().shootingDataInLoop.dropCount;
}

void FakeTurnFlow::AddDestroyBall(BallType type) {
  Log("AddDestroyBall", ToInt(type));
  ++destroyBalls[type];
}

void FakeTurnFlow::SetNeedCheckFalling() {
  Log("SetNeedCheckFalling");
  Board().needCheckFalling = true;
}

}  // namespace qb::testing
