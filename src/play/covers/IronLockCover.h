#pragma once
#include "play/piece/Cover.h"

namespace qb {

// An iron lock on the ball, losing stages as it is hit.
class IronLockCover : public Cover {
 public:
  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
  void Die(const Argument& argument) override { DieWith(argument); }
  using Cover::Die;
};

}  // namespace qb
