#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A gold coin in stages. Its own look joins the bubble kinds' art.
class GoldCoinBubble : public Bubble {};

}  // namespace qb
