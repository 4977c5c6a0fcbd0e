#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A fairy that flies off to clear balls. Its own look joins the cover kinds' art.
class FairyCover : public Cover {
};

}  // namespace qb
