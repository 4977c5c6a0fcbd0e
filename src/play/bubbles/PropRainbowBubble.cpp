/*
 * Names the art and death particle for the base Init, and plays one sound on a hit and another on
 * death.
 */
#include "play/bubbles/PropRainbowBubble.h"

namespace qb {

bool PropRainbowBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "rainbowball";
  config.marrow.animation = "stand";
  config.dieParticle.name = "boom_dead";
  return Bubble::Init();
}

void PropRainbowBubble::Hit(const Argument&) { PlaySound(kRainbowHitSound); }

void PropRainbowBubble::Die(const Argument& argument) { DieSimply(argument, kRainbowDeadSound); }

}  // namespace qb
