#include "play/bubbles/SmilebombBubble.h"

#include <string>

namespace qb {

bool SmilebombBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = HasMarrow("ball_slime", "slimebomb_stand") ? "ball_slime" : "ball_effect";
  config.marrow.animation = "slimebomb_stand";
  config.dieMarrow.animation = "slimebomb_bomb";
  // Its number (3 to 11) shows as one to five pips under the face.
  if (config.marrow.name == "ball_slime")
    config.marrow.skin = std::to_string(3 + 2 * (ToInt(GetTypeId()) - ToInt(BallType::eSlimebomb3)));
  return Bubble::Init();
}

void SmilebombBubble::Die(const Argument& argument) {
  DieSimply(argument, "sounds/slimebomb");
}

}  // namespace qb
