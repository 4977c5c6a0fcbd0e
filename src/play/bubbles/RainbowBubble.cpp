/*
 * Names its art and death particle before the base Init and shares its hit and death sounds with
 * PropRainbowBubble.
 */
#include "play/bubbles/RainbowBubble.h"

namespace qb {

bool RainbowBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "color_del";
  config.marrow.animation = "stand";
  config.dieParticle.name = "show";
  return Bubble::Init();
}

void RainbowBubble::Hit(const Argument&) { PlaySound(kRainbowHitSound); }

void RainbowBubble::Die(const Argument& argument) { DieSimply(argument, kRainbowDeadSound); }

}  // namespace qb
