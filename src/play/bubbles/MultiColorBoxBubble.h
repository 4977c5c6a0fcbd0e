#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A box of every colour that paints its neighbours when it bursts.
class MultiColorBoxBubble : public Bubble {
 public:
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
