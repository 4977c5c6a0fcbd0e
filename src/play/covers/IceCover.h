#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Ice that breaks in stages. Its own look joins the cover kinds' art.
class IceCover : public Cover {
};

}  // namespace qb
