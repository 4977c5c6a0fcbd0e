#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A leaf ball that shots pass through; it breaks when a flight crosses it.
class TransparentBubble : public Bubble {
 public:
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
