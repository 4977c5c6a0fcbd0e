#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A gold fly that flies its coins to the collection. Its own look joins the cover kinds' art.
class GoldFlyCover : public Cover {
};

}  // namespace qb
