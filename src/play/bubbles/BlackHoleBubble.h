#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A black hole that swallows the shots beside it. Its own look joins the bubble kinds' art.
class BlackHoleBubble : public Bubble {};

}  // namespace qb
