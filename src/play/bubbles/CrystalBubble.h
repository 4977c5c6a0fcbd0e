#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A crystal. Its own look joins the bubble kinds' art.
class CrystalBubble : public Bubble {};

}  // namespace qb
