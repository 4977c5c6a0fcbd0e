#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A box that its colour breaks. Its own look joins the bubble kinds' art.
class SingleColorBoxBubble : public Bubble {};

}  // namespace qb
