#include "play/bubbles/BombBubble.h"

namespace qb {

bool BombBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "bomb";
  config.marrow.animation = "bomb_stand";
  config.dieParticle.name = "boom_dead";
  return Bubble::Init();
}

void BombBubble::Die(const Argument& argument) {
  DieSimply(argument, "sounds/bomb", 3);
}

}  // namespace qb
