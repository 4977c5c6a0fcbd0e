#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A fossil shell that hides its ball until it breaks.
class LamberCover : public Cover {
 public:
  bool Init() override;
  void SetBranch(const Argument& argument) override { EndsAt(argument); }
  using Cover::SetBranch;
  // Breaks above the board.
  void Die(const Argument& argument) override;
  using Cover::Die;
};

}  // namespace qb
