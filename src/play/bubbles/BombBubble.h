#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A bomb of up to five stages that clears the balls around it.
class BombBubble : public Bubble {
 public:
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
