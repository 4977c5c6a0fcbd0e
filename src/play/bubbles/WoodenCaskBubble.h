#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A wooden cask in stages. Its own look joins the bubble kinds' art.
class WoodenCaskBubble : public Bubble {};

}  // namespace qb
