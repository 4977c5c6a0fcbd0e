/*
 * Reads the ClipPlayer fields first, then the animator's own "speed".
 */
#include "engine/Animator.h"

#include "engine/Prefab.h"

namespace engine {

void Animator::Deserialize(const Fields& fields) {
  ClipPlayer::Deserialize(fields);
  fields.Read("speed", speed_);
}

}  // namespace engine
