#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Ice round the ball; it spreads to neighbouring cells between shots and glints while idle.
class IceCover : public Cover {
 public:
  bool Init() override;
  // The ice arrives: the sprite waits hidden while the arrival plays.
  void Show(const Argument& argument) override;
  using Cover::Show;
  void Shine() override;
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  void Die(const Argument& argument) override;
  using Cover::Die;
};

}  // namespace qb
