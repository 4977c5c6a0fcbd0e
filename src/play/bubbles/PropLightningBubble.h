#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The lightning booster's ball. Its own look joins the bubble kinds' art.
class PropLightningBubble : public Bubble {};

}  // namespace qb
