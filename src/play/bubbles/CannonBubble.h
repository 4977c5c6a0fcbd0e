#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A cannon facing a direction. Its own look joins the bubble kinds' art.
class CannonBubble : public Bubble {};

}  // namespace qb
