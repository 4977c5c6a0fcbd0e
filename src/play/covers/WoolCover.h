#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A rain cloud over the ball that sweeps its cell when it acts.
class WoolCover : public Cover {
 public:
  static constexpr int32_t kSortingOrderRaise = 500;

  bool Init() override;
  void SetSortingOrder(int32_t order) override { Cover::SetSortingOrder(order + kSortingOrderRaise); }
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  // The sweep plays once over the hidden cloud; the callback gets 0 at its end (at once
  // without that art).
  void Active(const Argument& argument) override;
  using Cover::Active;
  // Its rain bursts above the board on the argument's play layer, or the running one.
  void Die(const Argument& argument) override;
  using Cover::Die;
};

}  // namespace qb
