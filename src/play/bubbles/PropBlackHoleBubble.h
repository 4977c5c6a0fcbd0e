#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The black hole booster's ball. Its own look joins the bubble kinds' art.
class PropBlackHoleBubble : public Bubble {};

}  // namespace qb
