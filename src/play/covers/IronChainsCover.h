#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Iron chains that break in stages. Its own look joins the cover kinds' art.
class IronChainsCover : public Cover {
};

}  // namespace qb
