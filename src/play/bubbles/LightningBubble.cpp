/*
 * Sets the standing and break animations before the base Init, and leaves the whole break to
 * DieSimply.
 */
#include "play/bubbles/LightningBubble.h"

namespace qb {

bool LightningBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "lightningchain";
  config.marrow.animation = "lightningchain_stand";
  config.dieMarrow.animation = "lightningchain_dead_1";
  return Bubble::Init();
}

void LightningBubble::Die(const Argument& argument) {
  DieSimply(argument);
}

}  // namespace qb
