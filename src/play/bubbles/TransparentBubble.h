#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A transparent ball that shots pass. Its own look joins the bubble kinds' art.
class TransparentBubble : public Bubble {};

}  // namespace qb
