#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The rainbow booster's ball. Its own look joins the bubble kinds' art.
class PropRainbowBubble : public Bubble {};

}  // namespace qb
