#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The free flame booster's ball. Its own look joins the bubble kinds' art.
class PropFreeFlameBubble : public Bubble {};

}  // namespace qb
