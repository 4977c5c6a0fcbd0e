/*
 * Stands as a whirlpool and, each time it is activated, creates a swirl that plays once over it.
 */
#include "play/bubbles/VortexBubble.h"

#include "scene/CCMarrow.h"

namespace qb {

bool VortexBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "whirlpool";
  config.marrow.animation = "whirlpool_stand";
  config.activeMarrow.name = "whirlpool";
  config.activeMarrow.animation = "whirlpool_show";
  return Bubble::Init();
}

void VortexBubble::Active(const Argument&) {
  CCMarrow* swirl = CreateMarrow(GetConfig().activeMarrow);
  if (!swirl) return;
  swirl->SetSortingOrder(swirl->GetSortingOrder() + kSwirlOrderRaise);
  // The callback runs later, so it holds a handle and does nothing if the swirl has gone by then.
  engine::Handle<CCMarrow> self(swirl);
  OnComplete(swirl->SetAnimation(0, GetConfig().activeMarrow.animation, false), [self] {
    if (CCMarrow* node = self.Get()) {
      node->SetSortingOrder(node->GetSortingOrder() - kSwirlOrderRaise);
      node->SetVisible(false);
    }
  });
}

}  // namespace qb
