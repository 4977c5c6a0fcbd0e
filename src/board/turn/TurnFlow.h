#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "board/chooser/ProduceBubbleAI.h"
#include "board/chooser/ShotColours.h"
#include "board/model/LevelMeta.h"
#include "board/model/LevelModel.h"
#include "board/model/LevelType.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "board/turn/ITurnFlow.h"
#include "board/turn/StateMachine.h"

namespace qb {

// The turn of one level, shared by every play layer: it builds the board (its random stream
// seeded per level), the turn machine with the after-shot chain, the rules and the chooser; it
// aims and fires on the touch handlers' angles, lands the shot through the rules, settles the
// board through the removal and falling runners once a frame, and decides the turn: the next
// ball, a win (no colour ball in view and no crystal) with the drop of the board and one
// firework per shot left, or a loss when the shots run out (the continue is declined). The play
// layer's view (IGameLayer) shows all of it and calls back when a shown step has ended.
class TurnFlow : public ITurnFlow {
 public:
  // What became of a level: its final score, stars and shots fired.
  struct Outcome {
    bool won = false;
    int32_t score = 0;
    int32_t stars = 0;
    int32_t shots = 0;
  };

  static constexpr std::string_view kShootLock = "GameLayer::shootBubble";
  static constexpr std::string_view kWinLock = "GameLayer::doWinLogic";
  // The win's show offers its skip with more shots left than this.
  static constexpr int32_t kSkipAboveShots = 9;

  explicit TurnFlow(IGameLayer& view) : view_(view) {}
  TurnFlow(const TurnFlow&) = delete;
  TurnFlow& operator=(const TurnFlow&) = delete;

  // Starts a level; play begins at once, and under auto attack (GamePlayConfig::attack.enable)
  // the first shot is fired, unless the view fires it later itself (`attackAtOnce` false).
  void InitWith(const LevelMeta& meta, LevelType levelType, int32_t seed, bool attackAtOnce = true);
  // Under auto attack, a shot of the shot search; one that finds none has the level replayed.
  void AutoAttack();
  // Steps the turn machine once the level has begun.
  void Update(float dt);
  // A lost level goes on (the continue was paid for): the turn waits for a shot again.
  void PlayOn();

  // Called once when the level has ended, after the win's fireworks or the loss's drop.
  std::function<void(const Outcome&)> onLevelEnded;
  // Called once a won level has ended, with its final score and the shots left at the win.
  std::function<void(int32_t score, int32_t shotsLeft)> onWon;
  // When set, the shots running out call it instead of losing the level: the level then goes
  // on by PlayOn or ends by GiveUp.
  std::function<void()> onOutOfShots;
  // The loss: the fail effect, the board's drop, the level's end, then `dropped` (once however
  // often it is asked for).
  void GiveUp(std::function<void()> dropped);
  bool Ended() const { return ended_; }
  // The turn machine is stepped: a level has begun.
  bool Scheduled() const { return scheduled_; }
  const Outcome& GetOutcome() const { return outcome_; }

  BoardContext& Board() { return *board_; }
  const BoardContext& Board() const { return *board_; }
  int32_t Score() const { return score_; }
  int32_t ShotsFired() const { return shotsFired_; }
  // The view is told of every change.
  void AddScore(int32_t points);
  // 3, 2 or 1 for a score that reaches the third, second or first of the level's thresholds.
  int32_t StarsFor(int32_t score) const;
  // true (the start of every level): new shot colours are drawn uniformly and the first two
  // prefer the colours next to open space; false: the balancing pick (ShotColours).
  void SetUseAI(bool useAI) { useAI_ = useAI; }
  const ShotColours& Colours() const { return *shotColours_; }
  // Balls removed per kind in this level.
  const std::map<BallType, int32_t>& DestroyedBalls() const { return destroyBall_; }

  void ShootBubble(std::function<void()> landed) override;
  void FallingMatchUpdate(float dt) override;
  void CheckGameState() override;
  // The view has the level replayed; without one to ask, the level ends unwon.
  void AutoAttackReplay() override;
  void OnTouchBegan(float angle) override;
  void OnTouchEnded(float angle) override;
  // A release without a valid aim: a failed shot while the turn waits and shots are left.
  void OnShootFail();
  void AddRemainingbubble(int32_t count, bool gameOver) override;
  void AddDropCountInLoop() override { ++board_->shootingDataInLoop.dropCount; }
  void AddDestroyBall(BallType type) override { ++destroyBall_[type]; }
  void SetNeedCheckFalling() override { board_->needCheckFalling = true; }
  // The aim line is drawn no more.
  void OnCollisionByLaser() override;
  // The next launcher ball: the level's next preset ball (its node named so that the reload
  // leaves it alone), else one of `colors` drawn from the level's stream (ShotColours), else
  // dark blue.
  IBubble* CreateShootBubble(const std::vector<BallType>& colors);

 private:
  // The fire ball's branch of the shot: its burn is queued at once, its flight shows it.
  void ShootFireBall(const IAimLine::AimLineData& aim, BallType shot, const engine::Vec2& start, std::function<void()> landed);
  void AddShootBubble();
  void ChamberingShootBubble();
  void ShotOver();
  // The bottom line follows the board; the view's board layer follows it when it moved.
  void ScrollBubbleLayer();
  void DoWinLogic();
  // The skip of the win's show: the shots not yet fired pay their points at once and the
  // level ends.
  void SkipWinShow();
  void DoFailLogic();
  void TryDroppingAllBubble();
  void EndLevel(bool won);

  IGameLayer& view_;
  // The board first: everything below reads it.
  std::unique_ptr<LevelModel> model_;
  std::unique_ptr<BoardContext> board_;
  std::unique_ptr<StateMachine> fsm_;
  std::unique_ptr<ProduceBubbleAI> chooser_;
  std::unique_ptr<ShotColours> shotColours_;
  LevelType levelType_ = LevelType::eNormal;
  std::vector<BallType> magazine_;
  std::map<BallType, int32_t> destroyBall_;
  // The aim of the last release, which the next shot flies.
  IAimLine::AimLineData releasedAim_;
  bool useAI_ = true;
  bool scheduled_ = false;
  bool isFallingStable_ = false;
  bool isFallingStablePreFrame_ = false;
  int32_t score_ = 0;
  int32_t shotsFired_ = 0;
  int32_t shotsLeftAtWin_ = 0;
  // The loss is under way: a second give-up changes nothing.
  bool givingUp_ = false;
  bool ended_ = false;
  Outcome outcome_;
};

}  // namespace qb
