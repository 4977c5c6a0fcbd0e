/*
 * Takes the standing, use and death animations from one art name; Init sets the first and last for
 * the base, and Show plays the use once before standing again.
 */
#include "play/bubbles/PropFreeBombBubble.h"

namespace qb {

bool PropFreeBombBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "free_item_use";
  config.marrow.animation = "bomb_stand";
  config.dieMarrow.animation = "bomb_dead";
  return Bubble::Init();
}

void PropFreeBombBubble::Show(const Argument&) {
  // The loop repeats the name set in Init, so change both together.
  PlayThenLoop(GetConfig().marrow.node.Get(), "bomb_use", "bomb_stand");
  PlaySound("sounds/boosters/free_bomb_use");
  PlayLoadingLight();
}

void PropFreeBombBubble::OnShoot(const Argument& argument) {
  PlaySound("sounds/boosters/bomb_launch");
  Bubble::OnShoot(argument);
}

void PropFreeBombBubble::Die(const Argument& argument) { DieSimply(argument, "sounds/bomb_explode", 3); }

}  // namespace qb
