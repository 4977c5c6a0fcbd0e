#pragma once
#include "engine/tween/EaseMath.h"

namespace qb {

// The easing curves of the timed actions are the engine's, shared with its tweens.
using VoEaseMath = engine::EaseMath;

}  // namespace qb
