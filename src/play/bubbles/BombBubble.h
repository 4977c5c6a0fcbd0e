#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A bomb in stages. Its own look joins the bubble kinds' art.
class BombBubble : public Bubble {};

}  // namespace qb
