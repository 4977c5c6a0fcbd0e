#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A laser gate that opens for shots of its colour. Its own look joins the cover kinds' art.
class LaserCover : public Cover {
};

}  // namespace qb
