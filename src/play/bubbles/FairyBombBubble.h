#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A fairy bomb. Its own look joins the bubble kinds' art.
class FairyBombBubble : public Bubble {};

}  // namespace qb
