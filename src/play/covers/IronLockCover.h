#pragma once
#include "play/piece/Cover.h"

namespace qb {

// An iron lock that breaks in stages. Its own look joins the cover kinds' art.
class IronLockCover : public Cover {
};

}  // namespace qb
