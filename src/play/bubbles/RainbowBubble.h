#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A rainbow ball that takes the colour it meets. Its own look joins the bubble kinds' art.
class RainbowBubble : public Bubble {};

}  // namespace qb
