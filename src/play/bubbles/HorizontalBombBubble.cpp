/*
 * Stands as a rocket skeleton and breaks through DieSimply, then adds to whichever skeleton is
 * there afterwards.
 */
#include "play/bubbles/HorizontalBombBubble.h"

#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"

namespace qb {

bool HorizontalBombBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = "horizontalbomb";
  config.marrow.name = "horizontalbomb";
  config.marrow.animation = "horizontalbomb_stand";
  config.dieMarrow.name = "horizontalbomb";
  config.dieMarrow.animation = "horizontalbomb_dead_2";
  return Bubble::Init();
}

void HorizontalBombBubble::Die(const Argument& argument) {
  DieSimply(argument);
  Config& config = GetConfig();
  // The fires hang in the skeleton's slots, so they move with the rockets. Without a break
  // skeleton the standing one plays the break on track 1, with no fires.
  if (CCMarrow* rockets = config.dieMarrow.node.Get()) {
    for (const char* slot : {"fire_1", "fire_2"})
      if (CCParticle* fire = PlayParticle("rocket_fire")) rockets->AddSlotNode(fire, slot);
  } else if (CCMarrow* art = config.marrow.node.Get()) {
    art->SetAnimation(1, "horizontalbomb_dead_2", false);
  }
}

}  // namespace qb
