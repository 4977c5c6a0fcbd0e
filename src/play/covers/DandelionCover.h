#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A dandelion that scatters its seeds. Its own look joins the cover kinds' art.
class DandelionCover : public Cover {
};

}  // namespace qb
