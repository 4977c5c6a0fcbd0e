#pragma once
#include "engine/core/Object.h"
#include "scene/CCNode.h"

namespace qb {

class Bubble;

// One spoke of the launcher's wheel: its ball stands at (radius, 0) on it, so the spoke's
// rotation puts the ball on the wheel's circle, and the ball is turned back once a frame so it
// stays upright.
class Bullet : public CCNode {
 public:
  // A new object "Bullet" holding the ball at (radius, 0).
  static Bullet* Create(Bubble* ball, float radius);
  void InitWith(Bubble* ball, engine::Vec2 localPos);

  // None once the ball's node has gone.
  Bubble* GetBubble() const { return bubble_.Get(); }
  // The ball is a colour ball.
  bool IsColorBubble() const;

 protected:
  void Update() override;

 private:
  engine::Handle<Bubble> bubble_;
};

}  // namespace qb
