#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// An alveolus. Its own look joins the bubble kinds' art.
class AlveolusBubble : public Bubble {};

}  // namespace qb
