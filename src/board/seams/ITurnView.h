#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/seams/IAimLine.h"

namespace qb {

class BoardContext;

// What the shared turn flow (TurnFlow) asks of the play layer's view: the pieces of a new
// level, the flight of a shot, the win's show and its timers (the launcher's balls go through
// ILauncherView::battery). The turn flow decides; the view shows, and calls back when a shown
// step has ended.
class ITurnView {
 public:
  virtual ~ITurnView() = default;

  // The level's board has been built; the view makes what it shows the turn on (the aim line,
  // the launcher) before the rules are wired in.
  virtual void AttachBoard(BoardContext& board) = 0;
  // A piece for every used cell of the board, on the board layer placed for the bottom line.
  virtual void AddBubbleLayer() = 0;
  // Switches the lasers of the board on.
  virtual void ActiveLaser() = 0;
  // Flies a ball of type `shot` along the aim's path to the landing cell `cell` (fixed before
  // the flight; (-1, -1) when none); `arrived` when it reaches its end.
  virtual void FlyShootBubble(const IAimLine::AimLineData& aim, const IntCoord& cell, BallType shot, std::function<void()> arrived) = 0;
  // What a fire ball meets at one dot of its flight: the cells it touches there, `delay` seconds
  // after the previous report (after the launch for the first), and whether an open black hole
  // stops it there.
  struct FireReport {
    float delay = 0;
    std::vector<IntCoord> cells;
    bool blackHole = false;
  };
  // Flies a fire ball of type `shot` straight past the aim's boundary; `reported` runs for each
  // report when the ball reaches its dot, `ended` after the flight. Without a flight to show,
  // every report runs at once, then `ended`.
  virtual void FlyFireBall(const IAimLine::AimLineData& /*aim*/, BallType /*shot*/, const std::vector<FireReport>& reports,
                           std::function<void(const FireReport&)> reported, std::function<void()> ended) {
    for (const FireReport& report : reports)
      if (reported) reported(report);
    if (ended) ended();
  }
  // One firework per shot left, each taking its shot and paying for it; `ended` after the last.
  virtual void PlayFireworkDisplay(int32_t shotsLeft, std::function<void()> ended) = 0;
  // The end of a lost level: `drop` (which drops the board) runs kFailPause seconds later.
  static constexpr float kFailPause = 0.8f;
  virtual void PlayFailEffect(std::function<void()> drop) = 0;
  // Calls back after `seconds` of game time.
  virtual void RunAfter(float seconds, std::function<void()> call) = 0;

  // The turn's counters changed; the view shows them. The shots left (`gameOver` while the
  // win's fireworks take them), the combo after each shot, and at the end of every turn the
  // number of bubbles the shot dropped.
  virtual void OnRemainingbubbleChanged(int32_t /*count*/, bool /*gameOver*/) {}
  virtual void OnComboChanged(int32_t /*combo*/) {}
  virtual void SetDropCount(int32_t /*count*/) {}
  // The score changed; `immediately` (the win's raise to the first star) shows it without a
  // count-up.
  virtual void OnScoreChanged(int32_t /*score*/, bool /*immediately*/) {}
  // A ball of type `shot` has left the launcher.
  virtual void OnShotFired(BallType /*shot*/) {}
  // The board has settled after a shot and the next ball is loaded, before the turn goes on,
  // wins or fails; `boosterShot`: the shot was a booster ball.
  virtual void OnTurnChecked(bool /*boosterShot*/) {}
  // The win's show with many shots left offers to skip its fireworks: `skip` ends the level at
  // once. Hidden again when the show ends by itself.
  virtual void ShowTapToSkip(std::function<void()> /*skip*/) {}
  virtual void HideTapToSkip() {}
  // The level has ended (after the win's show or the loss's drop).
  virtual void OnLevelEnded(bool /*won*/) {}
  // The auto attack found no shot: the view has the level replayed (true), or has no one to
  // ask (false: the level ends unwon).
  virtual bool ReplayLevel() { return false; }
};

}  // namespace qb
