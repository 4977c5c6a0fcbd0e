#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A prism spanning a group of balls. Its own look joins the cover kinds' art.
class PrismGroupCover : public Cover {
};

}  // namespace qb
