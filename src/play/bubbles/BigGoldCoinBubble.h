#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// The centre of a big gold coin. Its own look joins the bubble kinds' art.
class BigGoldCoinBubble : public Bubble {};

}  // namespace qb
