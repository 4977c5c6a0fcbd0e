/*
 * Flies a rocket whose smoke can outlive it. OnShoot starts the smoke and keeps it in tail; Die
 * hands it to the play layer with a timed removal before the base's Die runs.
 */
#include "play/bubbles/PropFreeFlameBubble.h"

#include "board/seams/GameSortingLayers.h"
#include "play/GameLayer.h"
#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/VoRemoveSelf.h"

namespace qb {

bool PropFreeFlameBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "free_item_use";
  config.marrow.animation = "chupinazo_stand";
  return Bubble::Init();
}

void PropFreeFlameBubble::Show(const Argument&) {
  PlayThenLoop(GetConfig().marrow.node.Get(), "chupinazo_use", "chupinazo_stand");
  PlaySound("sounds/boosters/free_rocket_use");
  PlayLoadingLight();
}

void PropFreeFlameBubble::OnShoot(const Argument& argument) {
  if (CCMarrow* art = GetConfig().marrow.node.Get()) art->SetAnimation(0, "chupinazo_dead", true);
  SetRotation(argument.angle);
  // A shot with the black hole type still turns and trails smoke, but makes no launch sounds.
  if (argument.deleteType != BallDeleteType::eByBlackHole) {
    PlaySound("sounds/boosters/fireball_launch");
    PlaySound("sounds/boosters/free_rocket");
  }
  Bubble::OnShoot(argument);
  tail = PlayParticle("free_item_gas", -1);
}

void PropFreeFlameBubble::Die(const Argument& argument) {
  Vanish();
  CCParticle* smoke = tail.Get();
  GameLayer* layer = LayerOf(argument);
  // If one of these fails, the smoke is not moved and tail keeps it.
  if (smoke && layer && argument.deleteType != BallDeleteType::eByBlackHole) {
    layer->AddChild(smoke, 4, 0, GameSortingLayers::ShootBubbleLayer, true);
    smoke->RunAction(std::make_shared<VoSequence>(std::make_shared<VoDelayTime>(kTailLinger), std::make_shared<VoRemoveSelf>()));
    // The action on the smoke now ends it, so Tail() gives none from here.
    tail = nullptr;
  }
  Bubble::Die(argument);
}

}  // namespace qb
