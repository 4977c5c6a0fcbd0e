#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A slime bomb that counts down as shots land.
class SmilebombBubble : public Bubble {
 public:
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
