#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A cloak that hides its ball from shots while closed. Its own look joins the cover kinds' art.
class CloakCover : public Cover {
};

}  // namespace qb
