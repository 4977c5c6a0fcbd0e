#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// An archer facing and turning. Its own look joins the bubble kinds' art.
class ArcheryBubble : public Bubble {};

}  // namespace qb
