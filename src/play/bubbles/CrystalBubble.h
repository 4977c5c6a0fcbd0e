#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A crystal ball.
class CrystalBubble : public Bubble {
 public:
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
