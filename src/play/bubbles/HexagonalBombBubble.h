#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A bomb that clears the cells around it. Its own look joins the bubble kinds' art.
class HexagonalBombBubble : public Bubble {};

}  // namespace qb
