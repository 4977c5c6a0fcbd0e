#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A lamber cover that hides the ball's own art. Its own look joins the cover kinds' art.
class LamberCover : public Cover {
};

}  // namespace qb
