/*
 * Runs a fairy from its idle flutter through a show to its death. Acting lifts it to the effect
 * layer, and the end of the show starts the powder trail. Death then moves that trail to the
 * parent, so it can fade apart from the cover.
 */
#include "play/covers/FairyCover.h"

#include "board/seams/GameSortingLayers.h"
#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/display/VoFadeOut.h"
#include "scene/actions/instant/VoRemoveSelf.h"

namespace qb {

bool FairyCover::Init() {
  Config& config = GetConfig();
  config.marrow.name = "fairy_fly";
  config.marrow.animation = "fly_fairy";
  config.showMarrow.name = "fairy_fly";
  config.showMarrow.animation = "show_fairy";
  config.dieParticle.name = "ball_halo";
  config.zorder = kAttachment;
  Cover::Init();
  StartAtRandomTime(0);
  return true;
}

void FairyCover::StartTrail() {
  CCParticle* powder = PlayParticle("powder");
  SetLayer(powder, GameSortingLayers::EffectLayer);
  if (powder) powder->SetSortingOrder(-1);
  // Kept so that Die can find the powder; the handle stays empty if the fairy never finished its
  // show.
  trail = powder;
}

void FairyCover::Active(const Argument& argument) {
  HideAll();
  CCMarrow* fairy = GetConfig().marrow.node.Get();
  if (fairy) {
    fairy->SetVisible(true);
    SetLayer(fairy, GameSortingLayers::EffectLayer);
  }
  // Without the show animation the callback comes at once, no trail starts, and a fairy that
  // exists goes straight to its standing loop.
  if (!fairy || !fairy->FindAnimation("show_fairy")) {
    argument.CallBack(0);
    if (fairy) fairy->SetAnimation(0, "stand_fairy", true);
    return;
  }
  engine::Handle<FairyCover> self(this);
  Argument kept = argument;
  OnComplete(PlayThenLoop(fairy, "show_fairy", "stand_fairy"), [self, kept] {
    kept.CallBack(0);
    if (FairyCover* cover = self.Get()) cover->StartTrail();
  });
}

void FairyCover::Die(const Argument& argument) {
  HideAll();
  PlaySound("sounds/fairy");
  if (CCParticle* powder = trail.Get()) {
    if (CCNode* parent = GetParent()) parent->AddChild(powder, 0, 0, GameSortingLayers::EffectLayer, true);
    // Waits 0.5 seconds, fades for 0.1 and then removes itself, about 0.6 seconds after death.
    powder->RunAction(std::make_shared<VoSequence>(
        VoActionList{std::make_shared<VoDelayTime>(kTrailLinger), std::make_shared<VoFadeOut>(kTrailFade), std::make_shared<VoRemoveSelf>()}));
  }
  Cover::Die(argument);
  SetLayer(this, GameSortingLayers::EffectLayer);
  // Names CCNode's own version, so no override in a class between changes the order of 100.
  CCNode::SetSortingOrder(kDeathOrder);
}

}  // namespace qb
