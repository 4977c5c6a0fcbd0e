/*
 * Chooses between two sets of art in Init, by whether the slime skeleton has its stand animation,
 * and fills only the config entries that set needs.
 */
#include "play/covers/SlimeCover.h"

namespace qb {

bool SlimeCover::Init() {
  Config& config = GetConfig();
  if (HasMarrow("ball_slime", "stand_01")) {
    config.marrow.name = "ball_slime";
    config.marrow.animation = "stand_01";
    config.dieParticle.name = "slime_bomb";
  } else {
    config.sprite.name = "slime";
    config.showMarrow.name = "ball_effect";
    config.showMarrow.animation = "slime_set";
    config.dieMarrow.name = "ball_effect";
    config.dieMarrow.animation = "slime_dead";
  }
  config.zorder = kLayer1;
  return Cover::Init();
}

void SlimeCover::Show(const Argument& argument) {
  Cover::Show(argument);
  // The skeleton set names no arrival animation, so nothing is laid over it.
  if (!GetConfig().showMarrow.animation.empty()) ShowOver(GetConfig().showMarrow);
}

}  // namespace qb
