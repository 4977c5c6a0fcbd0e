#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Iron chains round the ball, losing links stage by stage.
class IronChainsCover : public Cover {
 public:
  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
  void Die(const Argument& argument) override;
  using Cover::Die;
};

}  // namespace qb
