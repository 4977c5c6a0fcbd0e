#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A black hole that swallows the shots that reach it.
class BlackHoleBubble : public Bubble {
 public:
  static constexpr float kTurnSeconds = 5;

  bool Init() override;
  // Drawn by its sprite, it turns forever.
  void Start() override;
  // Swallows a shot of the argument's type: the attack plays, with a burst of the shot's colour.
  void Active(const Argument& argument) override;
  using Bubble::Active;
};

}  // namespace qb
