/*
 * Names the sprite, idle and death art before the base Init runs, and leaves the whole death to
 * DieSimply.
 */
#include "play/bubbles/AlveolusBubble.h"

namespace qb {

bool AlveolusBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = "fairy_6";
  config.marrow.name = "fairy_6";
  config.marrow.animation = "stand";
  if (!HasMarrow("fairy_6", "stand")) config.dieMarrow.name = "fairy_6";
  config.dieMarrow.animation = "dead";
  return Bubble::Init();
}

void AlveolusBubble::Die(const Argument& argument) {
  DieSimply(argument);
}

}  // namespace qb
