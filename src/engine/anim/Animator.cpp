/*
 * Loads the clip player's fields first, then the speed that scales its steps.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Prefab.h"

namespace engine {

void Animator::Deserialize(const Fields& fields) {
  ClipPlayer::Deserialize(fields);
  fields.Read("speed", speed_);
}

}  // namespace engine
