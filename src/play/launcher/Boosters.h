#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "board/model/BallType.h"
#include "board/model/LevelType.h"

namespace qb {

class GameLayer;

// What the HUD's booster buttons do on the play layer: put a booster ball or three new colour
// balls in front of the launcher's wheel (under an input lock until the wheel has turned), load
// or take away a special ball with the listeners its shot calls, and count the level's targets.
class Boosters {
 public:
  static constexpr std::string_view kPropLock = "GameLayer::UsePropBubble";
  static constexpr std::string_view kThreeLock = "GameLayer::UseAddThreeBall";
  static constexpr int32_t kThreeBalls = 3;

  explicit Boosters(GameLayer& layer) : layer_(layer) {}

  // Refused (false, and the callback gets false) when the wheel is full; else the ball goes in
  // front and the callback gets true once it stands there.
  bool UsePropBubble(BallType ballType, std::function<void(bool)> callback);
  // Refused when the wheel holds more than three balls; else three balls of the colours in view
  // go in one after another, each made when its turn comes.
  bool UseAddThreeBall(std::function<void(bool)> callback);

  // Loads a special ball; the shot calls `began` when it is fired and the settled board `ended`.
  void SetSpecBall(BallType type, std::function<void()> ended) { SetSpecBall(type, nullptr, std::move(ended)); }
  void SetSpecBall(BallType type, std::function<void()> began, std::function<void()> ended);
  // Takes the special ball away and forgets both listeners.
  void RecoverSpecBall();
  const std::function<void()>& onShootSpecBallBeganListener() const { return began_; }
  const std::function<void()>& onShootSpecBallEndedListener() const { return ended_; }
  // The loaded booster ball was fired: its began listener runs.
  void OnSpecBallShot() const;
  // The booster shot's board has settled: both listeners go and the ended one runs.
  void OnSpecBallSettled();
  void ClearListeners();

  // The targets left from the bottom line up: gold coins in a daily challenge, else colour
  // balls, mirrors and crystals.
  int32_t AccumulateTargetCount(LevelType levelType) const;
  // The gold still on the board in a daily challenge: 1 to 5 for each coin by its value.
  int32_t AccumulateCoinValue() const;

 private:
  // Inserts the next of the three balls; `left` more follow.
  void InsertColourBall(int32_t left, std::function<void(bool)> callback);
  // `value` of every used cell's ball from the bottom line up to row 0, summed.
  int32_t SumOverBoard(const std::function<int32_t(BallType)>& value) const;

  GameLayer& layer_;
  std::function<void()> began_;
  std::function<void()> ended_;
};

}  // namespace qb
