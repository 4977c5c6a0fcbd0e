#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A bomb that clears its row. Its own look joins the bubble kinds' art.
class HorizontalBombBubble : public Bubble {};

}  // namespace qb
