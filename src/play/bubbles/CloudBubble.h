#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A cloud that hides what lies behind it.
class CloudBubble : public Bubble {
 public:
  static constexpr int32_t kBurstZOrder = 10;
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
