#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A chompy facing and turning. Its own look joins the bubble kinds' art.
class ChompyBubble : public Bubble {};

}  // namespace qb
