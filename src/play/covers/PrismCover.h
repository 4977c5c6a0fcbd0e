#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A prism over a ball. Its own look joins the cover kinds' art.
class PrismCover : public Cover {
};

}  // namespace qb
