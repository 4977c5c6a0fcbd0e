#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The free bomb booster's ball. Its own look joins the bubble kinds' art.
class PropFreeBombBubble : public Bubble {};

}  // namespace qb
