#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A dandelion on the ball whose seeds fly off when it acts.
class DandelionCover : public Cover {
 public:
  static constexpr float kEarliestStart = 0.1f;

  // Starts at a random point of its sway, so that dandelions do not sway in step.
  bool Init() override;
  // The seeds fly; the callback gets 0 when the show ends (on the next step without the art).
  void Active(const Argument& argument) override;
  using Cover::Active;
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  void Die(const Argument& argument) override { DieWith(argument); }
  using Cover::Die;
};

}  // namespace qb
