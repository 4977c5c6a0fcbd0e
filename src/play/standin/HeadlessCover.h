#pragma once
#include "board/seams/ICover.h"
#include "play/standin/HeadlessTileNode.h"

namespace qb {

// A cover view without art: its property and stage. A stage of 0 or less is its death.
class HeadlessCover : public HeadlessTileNode, public ICover {
 public:
  // A new node with the cover, at the root until it is attached.
  static HeadlessCover* Create(Property property, int32_t branch);
  // The properties 1 to 29 have a cover kind, but for the old iron lock, the chameleon, the
  // mask, the bomb energy and the UFO site.
  static bool HasKind(Property p);

  void SetBranch(int32_t branch) override;
  Property GetProperty() const { return property_; }
  int32_t GetBranch() const { return branch_; }

 private:
  Property property_ = Property::eBall;
  int32_t branch_ = 0;
};

}  // namespace qb
