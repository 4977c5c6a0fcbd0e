/*
 * Stands and breaks with the bomb animations, then adds a burst particle to the break.
 */
#include "play/bubbles/LavaBubble.h"

namespace qb {

bool LavaBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "ball_effect";
  config.marrow.animation = "zhadanqiu_stand";
  config.dieMarrow.animation = "zhadanqiu_bomb";
  return Bubble::Init();
}

void LavaBubble::Die(const Argument& argument) {
  DieSimply(argument, "sounds/battle_bomb_die");
  Config& config = GetConfig();
  // The burst hangs on the ball itself when a separate break skeleton exists, otherwise on the
  // parent, if there is one.
  bool ownDeath = config.dieMarrow.node.Get() && config.dieMarrow.node.Get() != config.marrow.node.Get();
  CCNode* parent = GetParent();
  PlayParticle("zhadanqiu_boom", ownDeath || !parent ? static_cast<CCNode*>(this) : parent, kBurstZOrder);
}

}  // namespace qb
