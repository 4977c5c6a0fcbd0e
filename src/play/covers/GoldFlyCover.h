#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Golden wings that take off and settle again.
class GoldFlyCover : public Cover {
 public:
  bool Init() override;
  void Active(const Argument& argument) override;
  using Cover::Active;
  // Settles: the flight goes, the idle art shows again.
  void Stand() override;
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  void Die(const Argument& argument) override { DieWith(argument); }
  using Cover::Die;
};

}  // namespace qb
