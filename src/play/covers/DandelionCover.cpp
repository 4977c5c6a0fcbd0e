/*
 * Plays the seeds' flight on the animated flower, or swaps the still sprite when there is none,
 * and reports the end through the argument's callback.
 */
#include "play/covers/DandelionCover.h"

#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"
#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

bool DandelionCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "flower-stand";
  config.marrow.name = "flower";
  config.marrow.animation = "flower_stand";
  config.showMarrow.animation = "flower_show";
  config.activeMarrow.animation = "flower_fly";
  config.dieMarrow.animation = "flower_dead";
  config.zorder = kAttachment;
  Cover::Init();
  StartAtRandomTime(kEarliestStart);
  return true;
}

void DandelionCover::Active(const Argument& argument) {
  HideAll();
  Config& config = GetConfig();
  // Copied because the callback runs after this method has returned, when the caller's argument
  // may be gone.
  Argument kept = argument;
  if (CCMarrow* flower = config.marrow.node.Get()) {
    flower->SetVisible(true);
    engine::Handle<DandelionCover> self(this);
    // The callback is called even if the cover has gone by then; only the particles need it alive,
    // hence the handle.
    OnComplete(PlayThenLoop(flower, config.showMarrow.animation, config.activeMarrow.animation), [self, kept] {
      kept.CallBack(0);
      if (DandelionCover* cover = self.Get()) cover->PlayParticle("flower_fly");
    });
    return;
  }
  CCSprite* sprite = config.sprite.node.Get();
  // With no art at all the callback comes at once, so the caller is not left waiting.
  if (!sprite) return argument.CallBack(0);
  sprite->SetVisible(true);
  config.sprite.name = "flower-fly";
  UpdateSprite();
  sprite->RunAction(std::make_shared<PelCallFunc>([kept] { kept.CallBack(0); }));
}

}  // namespace qb
