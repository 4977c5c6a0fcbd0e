#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A cask in stages. Its own look joins the bubble kinds' art.
class CaskBubble : public Bubble {};

}  // namespace qb
