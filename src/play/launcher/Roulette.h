#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "scene/CCNode.h"

namespace qb {

class Bubble;
class Bullet;

// The launcher's wheel: the balls waiting to be shot on spokes (Bullet) in firing order, the
// first at the top of the wheel. Each count of bullets has its slot angles; swapping, inserting
// and reloading turn the spokes to their new slots.
class Roulette : public CCNode {
 public:
  static constexpr float kTurnTime = 0.1f;
  static constexpr float kGrowFrom = 0.3f;

  // The spokes' rotations for 2 to 6 bullets, slot 0 (the firing slot) first; one bullet uses
  // the row of two. The turns go to exactly these values, 450 included.
  static const std::vector<int>& SlotAngles(size_t count);

  static Roulette* Create();

  bool IsNull() const { return magazine_.empty(); }
  size_t Count() const { return magazine_.size(); }
  bool IsFull() const { return Count() >= fullCount; }
  // None past the end.
  Bullet* At(size_t index) const;
  // Fewer than two bullets hold a colour ball.
  bool NeedLoadingBullets() const;

  // Appends a bullet for the ball and places every bullet in its slot at once.
  void LoadingBullets(Bubble* ball);
  void UpdateBulletLocation();
  void RemoveAt(size_t index);
  void Clear();
  // Calls `action` on every bullet in firing order.
  void UpdateBullet(const std::function<void(Bullet&)>& action);

  // The first bullet goes to the end of the list at once; every bullet turns through the whole
  // difference to its new slot in 0.1 s, and `callback` comes 0.1 s after that.
  void Swap(std::function<void()> callback);
  // The first bullet goes to the end; nothing turns.
  void SwapImmediately();
  // A booster's bullet at the front, at 90 degrees, its ball growing from 0.3 to full size in
  // 0.1 s; the others turn the short way to their new slots, and `callback` comes when the
  // second has arrived. With no bullet before, the callback never comes.
  void InsertBullets(Bubble* ball, std::function<void()> callback);
  // The reload after a shot: appends the ball when given (growing, in its final slot at once),
  // turns every bullet to its slot in 0.1 s and calls back when the first has arrived. An empty
  // wheel calls nothing.
  void Chambering(Bubble* ball, std::function<void()> callback);

  float radius = 1;
  size_t fullCount = 6;

 private:
  // A new bullet for the ball, a child of the wheel.
  Bullet* MakeBullet(Bubble* ball);
  static void Grow(Bubble* ball);
  std::vector<engine::Handle<Bullet>> magazine_;
};

}  // namespace qb
