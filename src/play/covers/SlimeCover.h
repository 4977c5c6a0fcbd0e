#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Slime over the ball that spreads between shots: a skeleton of its own when that art exists,
// else a sprite with its arrival and burst.
class SlimeCover : public Cover {
 public:
  bool Init() override;
  void Show(const Argument& argument) override;
  using Cover::Show;
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  void Die(const Argument& argument) override { DieWith(argument, "sounds/slime_dead"); }
  using Cover::Die;
};

}  // namespace qb
