/*
 * Names the art before the base Init runs, puts sounds on the show and the shot, and hands the
 * death to DieSimply.
 */
#include "play/bubbles/PropBombBubble.h"

namespace qb {

bool PropBombBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "bomb_dead";
  config.marrow.animation = "bomb1_stand";
  config.dieMarrow.animation = "bomb1_dead";
  return Bubble::Init();
}

void PropBombBubble::Show(const Argument&) { PlaySound("sounds/ball_change_bomb"); }

void PropBombBubble::OnShoot(const Argument& argument) {
  PlaySound("sounds/bomb_launch");
  Bubble::OnShoot(argument);
}

void PropBombBubble::Die(const Argument& argument) { DieSimply(argument, {}, 3); }

}  // namespace qb
