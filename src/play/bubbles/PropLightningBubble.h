#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The lightning booster's ball.
class PropLightningBubble : public Bubble {
 public:
  bool Init() override;
  void Show(const Argument& argument) override;
  using Bubble::Show;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
