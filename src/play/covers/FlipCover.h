#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A flip cover that turns its ball and the covers under it over. Its own look joins the cover kinds' art.
class FlipCover : public Cover {
 public:
  // Takes the node in; where it stands inside comes with the flip cover's look.
  bool PushToSlot(CCNode*) override { return true; }
};

}  // namespace qb
