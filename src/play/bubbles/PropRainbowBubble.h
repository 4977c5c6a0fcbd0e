#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The rainbow booster's ball, which matches any colour.
class PropRainbowBubble : public Bubble {
 public:
  bool Init() override;
  void Hit(const Argument& argument) override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
