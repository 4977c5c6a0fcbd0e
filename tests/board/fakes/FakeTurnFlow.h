#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "board/fakes/CallLog.h"
#include "board/model/BallType.h"
#include "board/turn/ITurnFlow.h"

namespace qb {
class BoardContext;
}

namespace qb::testing {

// A turn flow for rule, runner and state tests: it keeps the turn's counters on the board it is
// attached to, counts the removed balls per kind and records every call it gets in `calls`. The
// shot, the settle step and the end of turn are the test's: ShootBubble keeps the landing
// callback in `landed`, and FallingMatchUpdate and CheckGameState call `onFallingMatchUpdate`
// and `onCheckGameState` when set.
class FakeTurnFlow : public ITurnFlow, public CallLog {
 public:
  void Attach(BoardContext& board) { board_ = &board; }

  void ShootBubble(std::function<void()> landedCallback) override;
  void FallingMatchUpdate(float dt) override;
  void CheckGameState() override;
  void AutoAttackReplay() override { Log("AutoAttackReplay"); }
  void OnTouchBegan(float angle) override { Log("OnTouchBegan", angle); }
  void OnTouchEnded(float angle) override { Log("OnTouchEnded", angle); }
  void AddRemainingbubble(int32_t count, bool gameOver) override;
  void AddDropCountInLoop() override;
  void AddDestroyBall(BallType type) override;
  void SetNeedCheckFalling() override;
  void OnCollisionByLaser() override { Log("OnCollisionByLaser"); }

  std::map<BallType, int32_t> destroyBalls;
  std::function<void()> landed;
  std::function<void(float)> onFallingMatchUpdate;
  std::function<void()> onCheckGameState;

 private:
  // Throws std::logic_error before Attach.
  BoardContext& Board() const;

  BoardContext* board_ = nullptr;
};

}  // namespace qb::testing
