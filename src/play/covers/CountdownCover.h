#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A countdown number over the ball.
class CountdownCover : public Cover {
 public:
  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
};

}  // namespace qb
