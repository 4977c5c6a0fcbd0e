#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Water round the ball that spreads between shots.
class WaterCover : public Cover {
 public:
  bool Init() override;
  void Show(const Argument& argument) override;
  using Cover::Show;
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  void Die(const Argument& argument) override { DieWith(argument, "sounds/blockers/dead_water"); }
  using Cover::Die;
};

}  // namespace qb
