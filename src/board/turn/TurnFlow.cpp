/*
 * Carries a level from its first ball to its outcome. A released aim is stored and reported to the
 * turn machine, whose shooting state calls back to fire it; the landing goes through the rules,
 * and the settle step then runs each frame until nothing is removed or falling. The after-shot
 * chain follows, and the end-of-turn check reloads the launcher and goes on, wins or loses.
 * `gameState` gates aiming and decides that check, while `needCheckFalling` keeps the settle step
 * running. InitWith must come before the calls that use the board.
 */
#include "board/turn/TurnFlow.h"

#include <algorithm>
#include <string>

#include "board/aim/BoardGeometry.h"
#include "board/chooser/AutoAttackLogic.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BoardQueries.h"
#include "board/rules/BubbleScore.h"
#include "board/rules/FireBallBurn.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/GamePlayLogic.h"
#include "board/rules/ShotLanding.h"
#include "board/runners/DestroyItemLogic.h"
#include "board/runners/FallingItemLogic.h"
#include "board/seams/IBattery.h"
#include "board/stable/StableStateMachine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "scene/CCNode.h"

namespace qb {

namespace {
// The win show's pause before the fireworks, and the wait when no shot is left.
constexpr float kWinPause = 0.5f;
constexpr float kNoFireworksWait = 1.0f;
// The rows a win or a loss drops: up to this many above the bottom line.
constexpr int32_t kDropRows = 25;

// Preset balls carry this name, so the reload's colour check leaves them alone.
constexpr std::string_view kMagazineName = "magazine";

bool IsPreset(const IBubble& ball) {
  CCNode* node = ball.Node().Get();
  return node != nullptr && node->gameObject()->name() == kMagazineName;
}
}  // namespace

void TurnFlow::InitWith(const LevelMeta& meta, LevelType levelType, int32_t seed, bool attackAtOnce) {
  // A replay starts the level afresh: it scores from 0 and ends again.
  ended_ = false;
  givingUp_ = false;
  outcome_ = {};
  score_ = 0;
  shotsFired_ = 0;
  shotsLeftAtWin_ = 0;
  destroyBall_.clear();
  levelType_ = levelType;
  model_ = std::make_unique<LevelModel>(meta, seed);
  board_ = std::make_unique<BoardContext>(view_, *this, *model_);
  board_->FREE_SPACE_LINE = BoardGeometry::FreeSpaceLine(engine::Screen::width(), engine::Screen::height());
  board_->remainingbubble = static_cast<int32_t>(model_->remainingbubble);
  magazine_ = model_->magazine;
  shotColours_ = std::make_unique<ShotColours>(model_->rand);
  view_.AttachBoard(*board_);
  fsm_ = std::make_unique<StateMachine>(*board_, std::make_unique<StableStateMachine>(*board_));
  chooser_ = std::make_unique<ProduceBubbleAI>(*board_, *model_, *view_.aimLine(), 0);
  board_->SetProduceBubbleAI(chooser_.get());
  // The machine's constructor has already entered the waiting state with no attack set, so it
  // fired nothing while the launcher was still empty. The first automatic shot comes from
  // AutoAttack below.
  fsm_->autoAttack = &AutoAttackLogic::Attack;
  view_.AddBubbleLayer();
  AddShootBubble();
  view_.ActiveLaser();
  scheduled_ = true;
  if (attackAtOnce) AutoAttack();
}

void TurnFlow::AutoAttack() {
  if (!GamePlayConfig::attack.enable || !board_) return;
  if (AutoAttackLogic::Attack(*board_) == AutoAttackLogic::kNoAngle) AutoAttackReplay();
}

void TurnFlow::Update(float dt) {
  if (scheduled_) fsm_->Update(dt);
}

// After a loss the machine still stands in its falling state, which answers this event by linking
// to waiting and releasing the settle lock. The game state must be eWaiting again or the touch
// handlers ignore the aim. No shots are added here.
void TurnFlow::PlayOn() {
  if (!board_) return;
  board_->gameState = GameStateEnum::eWaiting;
  if (fsm_ && fsm_->CurrentState()) fsm_->OnBoardStableEnded();
}

int32_t TurnFlow::StarsFor(int32_t score) const {
  int32_t stars = 0;
  // Both sides are widened to 64 bits, so a negative score is not compared as a huge unsigned
  // number. With thresholds 1000, 2000 and 3000, a score of 2500 gives 2 stars.
  for (uint32_t threshold : model_->starThreshold) stars += static_cast<int64_t>(score) >= static_cast<int64_t>(threshold) ? 1 : 0;
  return stars;
}

void TurnFlow::AddScore(int32_t points) {
  score_ += points;
  view_.OnScoreChanged(score_, false);
}

void TurnFlow::AddRemainingbubble(int32_t count, bool gameOver) {
  // The count stops at 0, so taking 3 from 2 leaves 0.
  board_->remainingbubble = std::max(0, board_->remainingbubble + count);
  view_.OnRemainingbubbleChanged(board_->remainingbubble, gameOver);
}

// --- the turn: aim, flight, landing, settling ---

void TurnFlow::OnTouchBegan(float angle) {
  if (board_->gameState != GameStateEnum::eWaiting) return;
  IBubble* ball = view_.battery()->GetMainBall();
  view_.aimLine()->GetAimLineData(angle, ball != nullptr && FireBallBurn::IsFireBall(ball->GetTypeId()));
}

void TurnFlow::OnTouchEnded(float angle) {
  if (board_->gameState != GameStateEnum::eWaiting) return;
  IBubble* ball = view_.battery()->GetMainBall();
  // Kept for ShootBubble, which runs only when the machine enters the shooting state at its next
  // update.
  releasedAim_ = view_.aimLine()->GetAimLineData(angle, ball != nullptr && FireBallBurn::IsFireBall(ball->GetTypeId()));
  if (board_->remainingbubble <= 0) return;
  if (releasedAim_.path.empty()) {
    fsm_->OnShootFail();
  } else {
    fsm_->OnShootBegan();
  }
}

void TurnFlow::OnShootFail() {
  if (board_ && board_->gameState == GameStateEnum::eWaiting && board_->remainingbubble > 0) fsm_->OnShootFail();
}

void TurnFlow::ShootBubble(std::function<void()> landed) {
  // This lock has its own tag and lasts until ShotOver; the machine's "onShoot" lock ends as soon
  // as this method returns.
  view_.SetTouchEnabled(false, kShootLock);
  board_->shootingDataInLoop.Reset();
  // Set even for a shot that removes nothing: the settle report that leads to the end of the turn
  // needs a fresh pass.
  board_->needCheckFalling = true;
  IBubble* ball = view_.battery()->GetMainBall();
  // Type and position are read before RemoveShootBall takes the ball from the launcher.
  BallType shot = ball ? ball->GetTypeId() : BallType::eNull;
  board_->shootingDataInLoop.isSpecialBall = PropertyUtil::IsPropBall(shot);
  CCNode* launched = ball ? ball->Node().Get() : nullptr;
  engine::Vec2 start = launched ? launched->worldPosition() : engine::Vec2{};
  view_.battery()->RemoveShootBall();
  IAimLine::AimLineData aim = releasedAim_;
  // An aim serves one shot; a later shot without a new release finds an empty path and fails.
  releasedAim_.Reset();
  if (aim.path.empty() || shot == BallType::eNull) {
    // ShotOver will not run for a failed shot, so the lock is released here. No shot has been
    // spent yet.
    view_.SetTouchEnabled(true, kShootLock);
    fsm_->OnShootFail();
    return;
  }
  // Bounces are the path's points less one: a path of one point counts 0, one of three points
  // counts 2.
  board_->playLogic().statistics.bounces.push_back(static_cast<int32_t>(aim.path.size()) - 1);
  view_.OnShotFired(shot);
  AddRemainingbubble(-1, false);
  ++shotsFired_;
  board_->ResetBubbleState();
  if (FireBallBurn::IsFireBall(shot)) {
    ShootFireBall(aim, shot, start, std::move(landed));
    return;
  }
  IntCoord cell = view_.AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back());
  engine::Vec2 release = view_.ConvertToLocalPosition(aim.path.back());
  // The callback runs after this method's locals may be gone, so it holds copies. The order inside
  // matters: the rules resolve the landing, `landed` sends the machine to the settle step, and
  // ShotOver then reads the shot's result.
  view_.FlyShootBubble(aim, cell, shot, [this, cell, shot, release, landed = std::move(landed)] {
    ShotLanding::Land(*board_, cell, shot, release);
    if (landed) landed();
    ShotOver();
  });
}

void TurnFlow::ShootFireBall(const IAimLine::AimLineData& aim, BallType shot, const engine::Vec2& start, std::function<void()> landed) {
  std::vector<ITurnView::FireReport> reports = FireBallBurn::Burn(*board_, shot, start, aim.dotPath);
  AddDestroyBall(shot);
  // A fire ball that burns anything hands the board to the settle step at once, while it flies
  // on; one that burns nothing does so when its flight ends.
  bool burns = !reports.empty();
  // This runs while the shooting state is still being entered, so the machine switches to settling
  // at its next update, without waiting for the flight.
  if (burns && landed) landed();
  auto reported = [this](const ITurnView::FireReport&) {
    board_->deleteBubbleVec.clear();
    board_->collisionBubbleVec.clear();
  };
  view_.FlyFireBall(aim, shot, reports, reported, [this, burns, landed = std::move(landed)] {
    // The opposite test to the one above, so `landed` runs once per shot in either case.
    if (!burns && landed) landed();
    ShotOver();
  });
}

void TurnFlow::OnCollisionByLaser() {
  fsm_->OnCollisionByLaser();
  view_.aimLine()->ResetLinePoint();
}

// Closes the shot's books. Two shots that remove balls followed by one that does not give combos
// of 1, 2 and 0, while `notMatchCount` counts the misses in a row.
void TurnFlow::ShotOver() {
  if (board_->shootingDataInLoop.hasDeleteBubble) {
    ++board_->combo;
    chooser_->notMatchCount = 0;
  } else {
    board_->combo = 0;
    ++chooser_->notMatchCount;
  }
  view_.OnComboChanged(board_->combo);
  view_.SetTouchEnabled(true, kShootLock);
}

void TurnFlow::FallingMatchUpdate(float dt) {
  BoardContext& board = *board_;
  if (board.needCheckFalling) {
    bool canFalling = true;
    bool removals = DestroyItemLogic::Update(board, canFalling, dt);
    bool groups = false;
    bool falls = false;
    int32_t flying = 0;
    // In immediate mode balls already falling move every frame, even during removals, and
    // `canFalling` holds back only new groups and the scroll. Otherwise falling and scrolling both
    // wait until no removal is left.
    if (GamePlayConfig::ballFallImmediately) {
      if (canFalling) groups = FallingItemLogic::Update(board);
      falls = FallingItemLogic::Run(board, flying, dt);
      if (canFalling) ScrollBubbleLayer();
    } else if (!removals) {
      groups = FallingItemLogic::Update(board);
      falls = FallingItemLogic::Run(board, flying, dt);
      ScrollBubbleLayer();
    }
    isFallingStablePreFrame_ = false;
    // One idle frame settles the board and ends the pass. Setting `needCheckFalling` again, by a
    // shot or the after-shot chain, starts a new pass that clears the reported flag and so reports
    // again.
    isFallingStable_ = !removals && !groups && !falls;
    board.needCheckFalling = !isFallingStable_;
  }
  // Each pass reports its settle once.
  if (isFallingStable_ && !isFallingStablePreFrame_) {
    isFallingStablePreFrame_ = true;
    fsm_->OnBoardStableBegan();
  }
}

void TurnFlow::ScrollBubbleLayer() {
  int32_t line = BoardQueries::GetBottomLine(*board_);
  if (line == board_->mapRows) return;
  board_->mapRows = line;
  view_.ScrollBubbleLayer();
}

// --- the launcher's balls, the end of a turn and of the level ---

IBubble* TurnFlow::CreateShootBubble(const std::vector<BallType>& colors) {
  // Remembered before the erase below, which may empty the magazine while this ball still needs
  // its preset name.
  bool preset = !magazine_.empty();
  BallType type = preset ? magazine_.front() : shotColours_->Pick(colors, !useAI_);
  if (preset) magazine_.erase(magazine_.begin());
  IBubble* ball = view_.CreateBubble(type);
  CCNode* node = ball ? ball->Node().Get() : nullptr;
  if (preset && node != nullptr) node->gameObject()->SetName(std::string(kMagazineName));
  return ball;
}

void TurnFlow::AddShootBubble() {
  std::vector<BallType> colors = BoardQueries::FindBubbleTypeVecInViewLine(*board_);
  // The colours in the view line may be none, for which the whole view stands in; without the AI
  // the whole view is used from the start.
  if (colors.empty() || !useAI_) colors = BoardQueries::FindBubbleTypeVecInView(*board_).types;
  IBattery& battery = *view_.battery();
  battery.LoadingBullets(CreateShootBubble(colors));
  battery.LoadingBullets(CreateShootBubble(colors));
}

void TurnFlow::ChamberingShootBubble() {
  std::vector<BallType> inView;
  std::vector<BallType> shootList;
  // A win is decided before the shots are counted, so clearing the board with the last shot wins
  // instead of failing.
  if (chooser_->UpdateMatchBubble(inView, shootList)) {
    board_->gameState = GameStateEnum::eWin;
    return;
  }
  // A plain colour that has left the view is replaced once no preset ball is left.
  IBattery& battery = *view_.battery();
  // Returning null keeps the loaded ball; a returned ball is its replacement.
  battery.UpdateMagazine([&](IBubble& ball) -> IBubble* {
    BallType type = ball.GetTypeId();
    if (!magazine_.empty() || !PropertyUtil::IsColorBall(type) || IsPreset(ball) ||
        std::find(inView.begin(), inView.end(), type) != inView.end()) {
      return nullptr;
    }
    return CreateShootBubble(shootList);
  });
  battery.Chambering(battery.NeedLoadingBullets() ? CreateShootBubble(shootList) : nullptr);
  if (board_->remainingbubble <= 0) board_->gameState = GameStateEnum::eFail;
}

void TurnFlow::CheckGameState() {
  view_.SetDropCount(board_->shootingDataInLoop.dropCount);
  // May set eWin or eFail, so it has to run before the switch below.
  ChamberingShootBubble();
  view_.OnTurnChecked(board_->shootingDataInLoop.isSpecialBall);
  switch (board_->gameState) {
    case GameStateEnum::eWaiting:
      fsm_->OnBoardStableEnded();
      return;
    case GameStateEnum::eWin:
      DoWinLogic();
      return;
    case GameStateEnum::eFail:
      DoFailLogic();
      return;
    default:
      return;
  }
}

void TurnFlow::AutoAttackReplay() {
  if (view_.ReplayLevel()) return;
  engine::Log::Warning("GameLayer: the auto attack finds no shot; the level ends unwon");
  EndLevel(false);
}

void TurnFlow::DoWinLogic() {
  // Stops the after-shot chain without linking to another state, so the machine stays put during
  // the show.
  fsm_->AfterRefreshStable();
  TryDroppingAllBubble();
  view_.SetTouchEnabled(false, kWinLock);
  view_.battery()->HideShootBubble();
  // Lifts a low score to the first threshold so that a win earns at least one star: 800 becomes
  // 1000 when the first threshold is 1000.
  score_ = std::max(score_, static_cast<int32_t>(model_->starThreshold[0]));
  view_.OnScoreChanged(score_, true);
  // Taken now for the show and for `onWon`; SkipWinShow reads the live count at the time of the
  // tap instead.
  int32_t shotsLeft = board_->remainingbubble;
  shotsLeftAtWin_ = shotsLeft;
  view_.RunAfter(kWinPause, [this, shotsLeft] {
    if (shotsLeft > kSkipAboveShots) view_.ShowTapToSkip([this] { SkipWinShow(); });
    auto done = [this] {
      // A skip may have ended the level while the show was still running; its late callback then
      // does nothing.
      if (ended_) return;
      view_.HideTapToSkip();
      EndLevel(true);
    };
    // A challenge level shows its victory instead of turning the shots left into points.
    if (levelType_ == LevelType::eChallenge) {
      done();
    } else if (shotsLeft <= 0) {
      view_.RunAfter(kNoFireworksWait, done);
    } else {
      view_.PlayFireworkDisplay(shotsLeft, done);
    }
  });
}

void TurnFlow::SkipWinShow() {
  if (ended_) return;
  int32_t unfired = board_->remainingbubble;
  // Pays for the shots still unfired: with 12 left, 12 times RestBall is added and the count then
  // falls to 0.
  AddScore(unfired * BubbleScore::RestBall);
  AddRemainingbubble(-unfired, true);
  EndLevel(true);
}

void TurnFlow::DoFailLogic() {
  fsm_->AfterRefreshStable();
  // With a handler set the board stays as it is, so that PlayOn can resume it.
  if (onOutOfShots) {
    onOutOfShots();
    return;
  }
  GiveUp(nullptr);
}

void TurnFlow::GiveUp(std::function<void()> dropped) {
  if (!board_ || ended_ || givingUp_) return;
  // Set before the effect starts, because the level ends only in its callback and a second call
  // could come in between.
  givingUp_ = true;
  view_.PlayFailEffect([this, dropped = std::move(dropped)] {
    TryDroppingAllBubble();
    EndLevel(false);
    if (dropped) dropped();
  });
}

void TurnFlow::TryDroppingAllBubble() {
  BoardContext& board = *board_;
  board.ResetBubbleState();
  std::vector<IntCoord> cells;
  // The scan runs from one row below the bottom line up to kDropRows above it: with `mapRows` at
  // 30, the bounds are 31 and 5. Cells are collected first so that tiles are not reset during the
  // walk and the drop count is known beforehand.
  BoardQueries::RowsUpward(*model_, board.mapRows + 1, board.mapRows - kDropRows, [&](const IntCoord& cell, const TileModel& tile) {
    if (tile.IsUsed()) cells.push_back(cell);
  });
  board.shootingDataInLoop.dropCount = static_cast<int32_t>(cells.size());
  for (const IntCoord& cell : cells) {
    TileModel& tile = model_->Tile(cell);
    // The second colour must be counted before the tile is reset below.
    if (PropertyUtil::IsColorBall(tile.SecondColor())) AddDestroyBall(tile.SecondColor());
    view_.RemoveLaserAni(cell, 0);
    view_.CheckFallingCollectItems(cell);
    tile.Reset();
    IBubble* bubble = view_.GetBubble(cell);
    if (bubble == nullptr) continue;
    // The ball itself is not counted as destroyed when the level has failed.
    if (board.gameState != GameStateEnum::eFail) AddDestroyBall(bubble->GetTypeId());
    bubble->SetTag(-1);
    view_.PlayDroppingAction(bubble, false, 0);
  }
}

void TurnFlow::EndLevel(bool won) {
  if (ended_) return;
  // Set before the callbacks, so one that ends the level again returns at the check above.
  // Clearing `scheduled_` stops the turn machine.
  ended_ = true;
  scheduled_ = false;
  // Stars are earned by a win only.
  outcome_ = {won, score_, won ? StarsFor(score_) : 0, shotsFired_};
  // `outcome_` is already filled, so the handlers can read it; `onWon` comes before
  // `onLevelEnded`, and the view is told last.
  if (won && onWon) onWon(score_, shotsLeftAtWin_);
  if (onLevelEnded) onLevelEnded(outcome_);
  view_.OnLevelEnded(won);
}

}  // namespace qb
