#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A cobweb spun over a ball. Its own look joins the cover kinds' art.
class CobwebCover : public Cover {
};

}  // namespace qb
