#include "play/bubbles/BombBubble.h"

#include <string>

namespace qb {

bool BombBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "bomb";
  config.marrow.animation = "bomb_stand";
  config.dieParticle.name = "boom_dead";
  // The blast's reach shows as pips on the bomb: none for the plain bomb, one to five after it.
  if (int32_t level = ToInt(GetTypeId()) - ToInt(BallType::eBomb); level > 0) config.marrow.skin = std::to_string(level);
  return Bubble::Init();
}

void BombBubble::Die(const Argument& argument) {
  DieSimply(argument, "sounds/bomb", 3);
}

}  // namespace qb
