#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A question mark shared by a group of balls.
class PrismGroupCover : public Cover {
 public:
  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
  void Die(const Argument& argument) override { DieWith(argument); }
  using Cover::Die;
};

}  // namespace qb
