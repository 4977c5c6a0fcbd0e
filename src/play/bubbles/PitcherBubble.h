#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A pitcher, closed or open. Its own look joins the bubble kinds' art.
class PitcherBubble : public Bubble {};

}  // namespace qb
