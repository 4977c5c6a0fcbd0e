#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A question mark whose stage is the colour it turns its ball into.
class PrismCover : public Cover {
 public:
  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
};

}  // namespace qb
