#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The flame booster's ball. Its own look joins the bubble kinds' art.
class PropFlameBubble : public Bubble {};

}  // namespace qb
