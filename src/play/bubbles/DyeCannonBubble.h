#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A dye cannon that paints balls. Its own look joins the bubble kinds' art.
class DyeCannonBubble : public Bubble {};

}  // namespace qb
