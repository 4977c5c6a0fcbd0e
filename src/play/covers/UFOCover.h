#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A UFO that lands on the board. Its own look joins the cover kinds' art.
class UFOCover : public Cover {
};

}  // namespace qb
