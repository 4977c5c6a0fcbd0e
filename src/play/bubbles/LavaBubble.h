#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// Lava that burns the balls it touches.
class LavaBubble : public Bubble {
 public:
  static constexpr int32_t kBurstZOrder = 10;
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
