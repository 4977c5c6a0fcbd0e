/*
 * Names the leaf art and its particle; on death it vanishes and rises one z step before the base's
 * Die.
 */
#include "play/bubbles/TransparentBubble.h"

namespace qb {

bool TransparentBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = "shuye";
  config.dieParticle.name = "leaf_dead";
  return Bubble::Init();
}

void TransparentBubble::Die(const Argument& argument) {
  Vanish();
  PlaySound("sounds/leaf_dead");
  SetLocalZOrder(GetLocalZOrder() + 1);
  Bubble::Die(argument);
}

}  // namespace qb
