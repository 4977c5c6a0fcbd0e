#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Slime that spreads over the board. Its own look joins the cover kinds' art.
class SlimeCover : public Cover {
};

}  // namespace qb
