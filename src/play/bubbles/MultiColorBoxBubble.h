#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A box that any colour breaks. Its own look joins the bubble kinds' art.
class MultiColorBoxBubble : public Bubble {};

}  // namespace qb
