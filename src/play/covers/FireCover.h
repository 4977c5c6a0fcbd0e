#pragma once
#include "play/piece/Cover.h"

namespace qb {

// Fire on a ball. Its own look joins the cover kinds' art.
class FireCover : public Cover {
};

}  // namespace qb
