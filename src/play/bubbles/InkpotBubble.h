#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// An ink pot that paints balls its colour. Its own look joins the bubble kinds' art.
class InkpotBubble : public Bubble {};

}  // namespace qb
