/*
 * Sets up water with its own skeleton and a separate arrival marrow that can stand in for it.
 */
#include "play/covers/WaterCover.h"

namespace qb {

bool WaterCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "water";
  config.marrow.name = "ball_effect";
  config.marrow.animation = "water_stand";
  config.showMarrow.name = "ball_effect";
  config.showMarrow.animation = "water_show";
  config.dieMarrow.name = "ball_effect";
  config.dieMarrow.animation = "water_dead";
  config.zorder = kLayer1;
  return Cover::Init();
}

void WaterCover::Show(const Argument& argument) {
  Cover::Show(argument);
  PlaySound("sounds/blockers/show_water");
  Config& config = GetConfig();
  // With the skeleton present, the arrival plays on it and leads into the stand loop; otherwise
  // ShowOver plays it as a separate marrow.
  if (CCMarrow* water = config.marrow.node.Get()) {
    PlayThenLoop(water, config.showMarrow.animation, config.marrow.animation);
    return;
  }
  ShowOver(config.showMarrow);
}

}  // namespace qb
