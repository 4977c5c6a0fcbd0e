#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The bomb booster's ball. Its own look joins the bubble kinds' art.
class PropBombBubble : public Bubble {};

}  // namespace qb
