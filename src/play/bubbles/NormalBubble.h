#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A colour ball or a grey stone. Its own look joins the bubble kinds' art.
class NormalBubble : public Bubble {};

}  // namespace qb
