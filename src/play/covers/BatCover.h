#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A bat that takes off from the ball and comes back.
class BatCover : public Cover {
 public:
  bool Init() override;
  void Active(const Argument& argument) override;
  using Cover::Active;
  // Back on the ball: the idle art shows again.
  void Negative(const Argument& argument) override;
  void Negative() override { Negative(Argument()); }
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  void Die(const Argument& argument) override { DieWith(argument); }
  using Cover::Die;
};

}  // namespace qb
