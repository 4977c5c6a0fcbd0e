#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A snowflake bomb that clears the cells around it.
class HexagonalBombBubble : public Bubble {
 public:
  static constexpr int32_t kSortingOrderRaise = 100;
  void SetSortingOrder(int32_t order) override { Bubble::SetSortingOrder(order + kSortingOrderRaise); }
  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
