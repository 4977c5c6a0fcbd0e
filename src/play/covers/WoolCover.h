#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Wool wound over a ball. Its own look joins the cover kinds' art.
class WoolCover : public Cover {
};

}  // namespace qb
