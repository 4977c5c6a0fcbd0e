/*
 * Shows a still sprite while whole and a marrow animation when broken, with DieSimply running the
 * death.
 */
#include "play/bubbles/CrystalBubble.h"

namespace qb {

bool CrystalBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = "crystalball";
  config.dieMarrow.name = "crystalball";
  config.dieMarrow.animation = "crystalball_show";
  return Bubble::Init();
}

void CrystalBubble::Die(const Argument& argument) {
  DieSimply(argument, "sounds/crystalball");
}

}  // namespace qb
