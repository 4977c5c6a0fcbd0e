/*
 * Loops a stand animation for the current stage, plays a reveal or a covering when the stage
 * changes, and hands its tearing to the play layer at death.
 */
#include "play/covers/CloakCover.h"

#include "board/seams/GameSortingLayers.h"
#include "engine/core/Random.h"
#include "play/GameLayer.h"
#include "scene/CCMarrow.h"

namespace qb {

bool CloakCover::Init() {
  Config& config = GetConfig();
  config.marrow.name = "cloak";
  config.marrow.animation = StageName("cloak_stand{}");
  config.dieMarrow.name = "cloak";
  // The tearing is drawn at set-up, so it is already settled when the cloak dies.
  config.dieMarrow.animation = StageName("cloak_dead_{}", engine::Random::Range(1, 3));
  config.zorder = kLayer2;
  return Cover::Init();
}

void CloakCover::SetBranch(const Argument& argument) {
  if (EndsAt(argument)) return;
  Config& config = GetConfig();
  config.marrow.animation = StageName("cloak_stand{}");
  // Stage 1 plays cloak_show2 and then loops cloak_stand1; another stage plays cloak_show1 before
  // its own stand.
  PlayThenLoop(config.marrow.node.Get(), StageName("cloak_show{}", branch == kOpen ? 2 : 1), config.marrow.animation);
  PlaySound("sounds/cloak_show");
}

void CloakCover::Die(const Argument& argument) {
  HideAll();
  Cover::Die(argument);
  GameLayer* layer = LayerOrRunning(argument);
  // Fetched only after the base death has run; without a layer or this node the tearing is not
  // moved.
  CCMarrow* tearing = GetConfig().dieMarrow.node.Get();
  if (layer && tearing) {
    layer->AddChild(tearing, 0, 0, GameSortingLayers::EffectLayer, true);
    tearing->AutoRemove();
  }
  PlaySound("sounds/cloak_dead");
}

}  // namespace qb
