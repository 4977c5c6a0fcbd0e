#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A stone over the ball that cracks stage by stage; each lost stage plays its crack.
class BlockCover : public Cover {
 public:
  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
  void Die(const Argument& argument) override;
  using Cover::Die;
};

}  // namespace qb
