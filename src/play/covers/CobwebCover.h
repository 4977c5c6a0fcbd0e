#pragma once
#include "play/piece/Cover.h"

namespace qb {

// One piece of a cobweb: its centre (stage 1) or one of its six outer pieces (stages 2 to 7),
// each turned to its side.
class CobwebCover : public Cover {
 public:
  static constexpr int32_t kCentre = 1;
  static constexpr int32_t kSoundingPiece = 3;
  static constexpr int32_t kSortingOrderRaise = 400;

  bool Init() override;
  void SetSortingOrder(int32_t order) override { Cover::SetSortingOrder(order + kSortingOrderRaise); }
  // A breaking web sounds once, from its third piece.
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
  // Breaks above the board on the argument's play layer, or the running one.
  void Die(const Argument& argument) override;
  using Cover::Die;
};

}  // namespace qb
