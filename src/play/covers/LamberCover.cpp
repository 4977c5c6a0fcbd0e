/*
 * Sets up a single-look cover from the fossil art; its death starts the shared ending, then moves
 * the cover to the effect layer.
 */
#include "play/covers/LamberCover.h"

#include "board/seams/GameSortingLayers.h"

namespace qb {

bool LamberCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "fossil";
  config.dieMarrow.name = "fossil";
  config.dieMarrow.animation = "fossil_dead";
  config.zorder = kLayer1;
  return Cover::Init();
}

void LamberCover::Die(const Argument& argument) {
  DieWith(argument);
  SetLayer(this, GameSortingLayers::EffectLayer);
}

}  // namespace qb
