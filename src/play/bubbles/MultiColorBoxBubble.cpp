/*
 * Dresses the box in the change_color skeleton where that exists and in ball_effect otherwise. The
 * choice is made before the base Init, and the break animation is chosen with it so that both suit
 * the same skeleton.
 */
#include "play/bubbles/MultiColorBoxBubble.h"

namespace qb {

bool MultiColorBoxBubble::Init() {
  Config& config = GetConfig();
  if (HasMarrow("change_color")) {
    config.marrow.name = "change_color";
    config.marrow.skin = "7";
    config.marrow.animation = "stand";
    config.dieMarrow.animation = "boom";
    config.dieMarrow.skin = "7";
  } else {
    config.marrow.name = "ball_effect";
    config.marrow.animation = "ranseqiu_stand";
    config.dieMarrow.animation = "ranseqiu_boom";
  }
  return Bubble::Init();
}

void MultiColorBoxBubble::Die(const Argument& argument) {
  Vanish();
  PlaySound("sounds/colorball");
  Bubble::Die(argument);
}

}  // namespace qb
