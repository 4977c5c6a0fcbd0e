#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A fly that takes its ball away when it is freed. Its own look joins the cover kinds' art.
class FlyCover : public Cover {
};

}  // namespace qb
