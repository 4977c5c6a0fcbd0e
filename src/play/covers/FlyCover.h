#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Wings that carry the ball off the board when it acts.
class FlyCover : public Cover {
 public:
  bool Init() override;
  void Active(const Argument& argument) override;
  using Cover::Active;
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  void Die(const Argument& argument) override { DieWith(argument); }
  using Cover::Die;
};

}  // namespace qb
