#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A slime bomb. Its own look joins the bubble kinds' art.
class SmilebombBubble : public Bubble {};

}  // namespace qb
