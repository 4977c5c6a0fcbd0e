#pragma once
#include <string>

#include "play/piece/Bubble.h"

namespace qb {

class CCMarrow;

// A cannon of one colour that, when it breaks, shoots a paint ball along its line; the ball
// paints the cells it passes, reporting each cell's index in the argument's list.
class DyeCannonBubble : public Bubble {
 public:
  static constexpr float kTurnSeconds = 0.1f;
  static constexpr float kPaintSpeed = 20;  // units per second
  static constexpr float kScoreDelay = 0.5f;

  bool Init() override;
  void Spin(const Argument& argument) override;
  using Bubble::Spin;
  void Die(const Argument& argument) override;
  using Bubble::Die;
  BallType GetBallColor() const override;
  int32_t GetBallRotation() const override;
  // The score follows the paint ball half a second later.
  void ScoreEffect(int32_t score, bool isRand) override;

 private:
  int32_t Direction() const { return (ToInt(GetTypeId()) - 161) % 6; }
  void Launch(const Argument& argument);
  // The projectile's moves over the cells, painting each as it reaches it. They outlive the
  // cannon, which goes when its own break ends.
  void FlyOver(CCMarrow& projectile, const Argument& argument);
  static void Paint(const Argument& argument, int32_t index, const std::string& skin);
};

}  // namespace qb
