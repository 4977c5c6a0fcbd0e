#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The black-hole bomb booster's ball: it swallows the balls the rules give it as it bursts.
class PropBlackHoleBubble : public Bubble {
 public:
  static constexpr float kSwallowSeconds = 1;
  static constexpr int32_t kSwallowScore = 20;

  bool Init() override;
  void Show(const Argument& argument) override;
  using Bubble::Show;
  void OnShoot(const Argument& argument) override;
  // Every ball of the argument's nodes spirals into it, shrinking and fading, and scores.
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
