#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A bat that wakes and sleeps. Its own look joins the cover kinds' art.
class BatCover : public Cover {
};

}  // namespace qb
