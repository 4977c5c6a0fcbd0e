#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A rock that only falls. Its own look joins the bubble kinds' art.
class RockBubble : public Bubble {};

}  // namespace qb
