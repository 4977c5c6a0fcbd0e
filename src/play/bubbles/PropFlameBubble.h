#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The fire ball booster's ball, which burns through the balls on its way.
class PropFlameBubble : public Bubble {
 public:
  bool Init() override;
  void Show(const Argument& argument) override;
  using Bubble::Show;
  // The flame points back along the argument's angle.
  void OnShoot(const Argument& argument) override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
