#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A UFO over the ball that takes off and lands on another cell.
class UFOCover : public Cover {
 public:
  bool Init() override;
  void Active(const Argument& argument) override;
  using Cover::Active;
  // Lands on its cell; the callback gets 0 when the landing ends (at once without the art, so
  // the turn never waits for art that is not there).
  void Show(const Argument& argument) override;
  using Cover::Show;
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  void Die(const Argument& argument) override { DieWith(argument); }
  using Cover::Die;
};

}  // namespace qb
