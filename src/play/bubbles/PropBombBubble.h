/*
 * Declares the overrides, with using lines that keep the base's Show and Die overloads callable
 * beside them.
 */
#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The bomb booster's ball.
class PropBombBubble : public Bubble {
 public:
  bool Init() override;
  void Show(const Argument& argument) override;
  using Bubble::Show;
  void OnShoot(const Argument& argument) override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
