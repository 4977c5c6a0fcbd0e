#pragma once
#include "scene/CCNode.h"

namespace qb {

// A plain container node; the play layer derives from it.
class CCLayer : public CCNode {};

}  // namespace qb
