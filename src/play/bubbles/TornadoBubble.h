#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A tornado. Its own look joins the bubble kinds' art.
class TornadoBubble : public Bubble {};

}  // namespace qb
