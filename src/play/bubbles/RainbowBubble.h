#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A rainbow ball on the board, which matches any colour.
class RainbowBubble : public Bubble {
 public:
  bool Init() override;
  void Hit(const Argument& argument) override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
