#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A gold coin of level 1 to 5.
class GoldCoinBubble : public Bubble {
 public:
  static constexpr int32_t kFirstType = 55;
  int32_t GetBallLevel() const override { return ToInt(GetTypeId()) - kFirstType; }
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
