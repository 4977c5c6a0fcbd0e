#pragma once
#include "board/fakes/FakeTileNode.h"
#include "board/seams/ICover.h"

namespace qb::testing {

// A cover view that records its calls; branch 0 marks it died.
class FakeCover : public FakeTileNode, public ICover {
 public:
  FakeCover(Property p, int32_t branch) : property(p), branch(branch) {}
  void SetBranch(int32_t value) override;

  Property property;
  int32_t branch;
};

}  // namespace qb::testing
