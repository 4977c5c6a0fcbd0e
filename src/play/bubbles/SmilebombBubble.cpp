#include "play/bubbles/SmilebombBubble.h"

namespace qb {

bool SmilebombBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = HasMarrow("ball_slime", "slimebomb_stand") ? "ball_slime" : "ball_effect";
  config.marrow.animation = "slimebomb_stand";
  config.dieMarrow.animation = "slimebomb_bomb";
  return Bubble::Init();
}

void SmilebombBubble::Die(const Argument& argument) {
  DieSimply(argument, "sounds/slimebomb");
}

}  // namespace qb
