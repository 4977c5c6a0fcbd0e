#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A lightning ball. Its own look joins the bubble kinds' art.
class LightningBubble : public Bubble {};

}  // namespace qb
