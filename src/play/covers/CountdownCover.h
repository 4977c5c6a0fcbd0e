#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A countdown that ends the level when it runs out. Its own look joins the cover kinds' art.
class CountdownCover : public Cover {
};

}  // namespace qb
