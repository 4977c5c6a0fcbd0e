#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A colour cover, tinting the ball it sits on. Its own look joins the cover kinds' art.
class ColorCover : public Cover {
};

}  // namespace qb
