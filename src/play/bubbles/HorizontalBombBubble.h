#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A rocket bomb that clears its row.
class HorizontalBombBubble : public Bubble {
 public:
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
