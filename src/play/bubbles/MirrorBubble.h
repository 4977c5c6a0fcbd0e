#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A mirror ball of a colour. Its own look joins the bubble kinds' art.
class MirrorBubble : public Bubble {};

}  // namespace qb
