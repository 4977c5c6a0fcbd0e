#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A lock, opened by its key. Its own look joins the cover kinds' art.
class LockCover : public Cover {
};

}  // namespace qb
