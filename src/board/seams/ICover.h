#pragma once
#include "board/seams/ITileNode.h"

namespace qb {

// The view of one cover kind on a bubble.
class ICover : public virtual ITileNode {
 public:
  // The cover's new stage; a stage the kind treats as dead removes it.
  virtual void SetBranch(int32_t branch) = 0;
};

}  // namespace qb
