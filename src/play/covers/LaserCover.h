#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A shield that lights up in the colour of the laser passing through it; its stage picks its
// own look.
class LaserCover : public Cover {
 public:
  bool Init() override;
  // A laser of the argument's colour starts to pass: the shield flashes and the big shield over
  // the shots' layer shows (made the first time).
  void Active(const Argument& argument) override;
  using Cover::Active;
  void Hit(const Argument& argument) override;
  // The laser stops: the shield fades back to its own stand, the big shield hides.
  void Negative(const Argument& argument) override;
  using Cover::Negative;
};

}  // namespace qb
