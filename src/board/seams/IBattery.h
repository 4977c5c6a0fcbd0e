#pragma once
#include <functional>

namespace qb {

class IBubble;

// The launcher's magazine as the rules and the turn flow see it: the balls in firing order,
// loaded and reloaded by the turn flow. Every change of the loaded ball is told to the board's
// colour-following pieces (LauncherColours) before and after it.
class IBattery {
 public:
  virtual ~IBattery() = default;
  // The loaded ball (a loaded special ball first); none when the magazine is empty.
  virtual IBubble* GetMainBall() = 0;
  virtual IBubble* GetSecondBall() = 0;
  virtual void Swap(bool flag) = 0;

  // Appends a ball; the first ball of an empty magazine is announced as loaded.
  virtual void LoadingBullets(IBubble* ball) = 0;
  // Calls `replace` on every ball in firing order; a ball it answers takes that ball's place,
  // and the old ball's node is removed.
  virtual void UpdateMagazine(const std::function<IBubble*(IBubble& ball)>& replace) = 0;
  // Fewer than two balls hold a colour ball.
  virtual bool NeedLoadingBullets() const = 0;
  // The reload after a shot: appends `ball` when given and announces the loaded ball.
  virtual void Chambering(IBubble* ball) = 0;
  // Takes the fired ball out and removes its node.
  virtual void RemoveShootBall() = 0;
  // Removes every ball (a won level's launcher).
  virtual void HideShootBubble() = 0;
};

}  // namespace qb
