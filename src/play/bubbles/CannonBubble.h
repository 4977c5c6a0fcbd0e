#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A cannon facing one of the six neighbour directions; when it breaks it fires its shell.
class CannonBubble : public Bubble {
 public:
  static constexpr float kTurnSeconds = 0.1f;
  static constexpr int32_t kSortingOrderRaise = 300;

  void SetSortingOrder(int32_t order) override { Bubble::SetSortingOrder(order + kSortingOrderRaise); }
  bool Init() override;
  // Turns to the argument's type in 0.1 s.
  void Spin(const Argument& argument) override;
  using Bubble::Spin;
  // The callback gets 1 at the shell's "shoot".
  void Die(const Argument& argument) override;
  using Bubble::Die;
  BallType GetUniqueTypeId() const override { return BallType::eCannonLeft; }
  int32_t GetBallRotation() const override;
};

}  // namespace qb
