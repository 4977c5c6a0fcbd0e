#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A cloak that hides its ball (stage 2) or lets it show (stage 1).
class CloakCover : public Cover {
 public:
  static constexpr int32_t kOpen = 1;

  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
  // Its tearing plays above the board, on the argument's play layer or the running one.
  void Die(const Argument& argument) override;
  using Cover::Die;
};

}  // namespace qb
