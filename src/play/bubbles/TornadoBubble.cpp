/*
 * Plays the tornado's show animation on the effect layer and returns it to the bubble layer when
 * that ends. On death it vanishes before the base's Die runs.
 */
#include "play/bubbles/TornadoBubble.h"

#include "board/seams/GameSortingLayers.h"
#include "scene/CCMarrow.h"

namespace qb {

bool TornadoBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "cyclone";
  config.marrow.animation = "cyclone_stand";
  config.showMarrow.animation = "cyclone_show";
  config.dieMarrow.animation = "cyclone_dead";
  return Bubble::Init();
}

void TornadoBubble::Show(const Argument&) {
  PlaySound("sounds/cyclone_show");
  CCMarrow* art = GetConfig().marrow.node.Get();
  // Without art no animation would end to bring the layer back, so the layer is left alone.
  if (!art) return;
  SetLayer(this, GameSortingLayers::EffectLayer);
  engine::Handle<TornadoBubble> self(this);
  OnComplete(PlayThenLoop(art, GetConfig().showMarrow.animation, GetConfig().marrow.animation), [self] {
    SetLayer(self.Get(), GameSortingLayers::BubbleLayer);
  });
}

void TornadoBubble::Die(const Argument& argument) {
  Vanish();
  Bubble::Die(argument);
  PlaySound("sounds/cyclone_dead");
}

}  // namespace qb
