#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A gear that turns. Its own look joins the bubble kinds' art.
class GearBubble : public Bubble {};

}  // namespace qb
