#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The centre of a big gold coin that covers its six neighbours; it bursts at its "boom".
class BigGoldCoinBubble : public Bubble {
 public:
  static constexpr int32_t kBurstOrderRaise = 100;
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
