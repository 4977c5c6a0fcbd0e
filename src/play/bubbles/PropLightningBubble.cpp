/*
 * Names the standing and death animations for the base Init, shows the ball with a sound before it
 * stands, and passes the death sound to DieSimply.
 */
#include "play/bubbles/PropLightningBubble.h"

#include "scene/CCMarrow.h"

namespace qb {

bool PropLightningBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "lightningball";
  config.marrow.animation = "stand";
  config.dieMarrow.animation = "dead";
  return Bubble::Init();
}

void PropLightningBubble::Show(const Argument&) {
  PlayThenLoop(GetConfig().marrow.node.Get(), "show", "stand");
  PlaySound("sounds/lighting_launch");
}

void PropLightningBubble::Die(const Argument& argument) { DieSimply(argument, "sounds/lightning_die.mp3"); }

}  // namespace qb
