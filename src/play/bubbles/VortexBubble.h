#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A vortex that swallows the shots beside it. Its own look joins the bubble kinds' art.
class VortexBubble : public Bubble {};

}  // namespace qb
