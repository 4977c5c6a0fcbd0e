/*
 * Names the fireball art for the base Init, then starts its show animation and turns it to the
 * flight when shot.
 */
#include "play/bubbles/PropFlameBubble.h"

#include "scene/CCMarrow.h"

namespace qb {

bool PropFlameBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "fireball";
  config.marrow.animation = "stand";
  return Bubble::Init();
}

void PropFlameBubble::Show(const Argument&) { PlaySound("sounds/ball_change_fire"); }

void PropFlameBubble::OnShoot(const Argument& argument) {
  if (CCMarrow* art = GetConfig().marrow.node.Get()) {
    art->SetAnimation(0, "show", true);
    // An angle of 270 leaves the art unturned; 300 turns it by 30.
    art->SetRotation(argument.angle - 270);
  }
  PlaySound("sounds/fireball_launch");
  Bubble::OnShoot(argument);
}

void PropFlameBubble::Die(const Argument& argument) { DieSimply(argument); }

}  // namespace qb
