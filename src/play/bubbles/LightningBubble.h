#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A lightning ball that strikes along the board.
class LightningBubble : public Bubble {
 public:
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
