/*
 * Plays a cloud's sweep and its final burst, and reports the end of the sweep through the
 * argument's callback.
 */
#include "play/covers/WoolCover.h"

#include "board/seams/GameSortingLayers.h"
#include "play/GameLayer.h"
#include "scene/CCParticle.h"

namespace qb {

bool WoolCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "raincloud";
  config.activeMarrow = Config::Marrow(false);
  config.activeMarrow.name = "cyclone";
  config.activeMarrow.animation = "cyclone_clouds";
  config.zorder = kLayer3;
  return Cover::Init();
}

void WoolCover::Active(const Argument& argument) {
  Argument kept = argument;
  // A false result means no sweep will finish later, so the callback is made here; otherwise the
  // caller would get no answer.
  if (!ShowOver(GetConfig().activeMarrow, [kept] { kept.CallBack(0); })) argument.CallBack(0);
}

void WoolCover::Die(const Argument& argument) {
  HideAll();
  Cover::Die(argument);
  if (GameLayer* layer = LayerOrRunning(argument)) SetLayer(PlayParticle("dead_raincloud", layer, 0), GameSortingLayers::EffectLayer);
  PlaySound("sounds/dead_raincloud");
}

}  // namespace qb
