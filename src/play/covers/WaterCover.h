#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Water that spreads over the board. Its own look joins the cover kinds' art.
class WaterCover : public Cover {
};

}  // namespace qb
