#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A ball that adds or takes shots. Its own look joins the bubble kinds' art.
class AddStepBubble : public Bubble {};

}  // namespace qb
