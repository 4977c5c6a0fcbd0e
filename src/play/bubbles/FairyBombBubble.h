#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A fairy bomb that bursts in a sparkle.
class FairyBombBubble : public Bubble {
 public:
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
