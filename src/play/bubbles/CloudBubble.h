#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A cloud. Its own look joins the bubble kinds' art.
class CloudBubble : public Bubble {};

}  // namespace qb
