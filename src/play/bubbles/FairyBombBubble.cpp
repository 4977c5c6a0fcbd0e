/*
 * Names the standing and break art before the base Init runs, and breaks through DieSimply with a
 * burst particle added after it.
 */
#include "play/bubbles/FairyBombBubble.h"

namespace qb {

bool FairyBombBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "fairybomb";
  config.marrow.animation = "fairybomb_stand";
  config.dieMarrow.animation = "fairybomb_dead";
  return Bubble::Init();
}

void FairyBombBubble::Die(const Argument& argument) {
  DieSimply(argument);
  PlayParticle("zhadanqiu_boom", -1);
}

}  // namespace qb
