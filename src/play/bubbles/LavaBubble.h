#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// Lava. Its own look joins the bubble kinds' art.
class LavaBubble : public Bubble {};

}  // namespace qb
