/*
 * Shows still wings until the cover acts, then hides them and creates the animated ones.
 */
#include "play/covers/FlyCover.h"

#include "scene/CCMarrow.h"

namespace qb {

bool FlyCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "flyball_1";
  config.showMarrow = Config::Marrow(false, 1);
  config.showMarrow.name = "flyball";
  config.showMarrow.animation = "show";
  config.dieMarrow.animation = "drop";
  config.zorder = kLayer2;
  return Cover::Init();
}

void FlyCover::Active(const Argument&) {
  HideAll();
  // The looping stand is queued behind the show on the same track, so it follows it.
  if (CCMarrow* flying = CreateMarrow(GetConfig().showMarrow)) flying->AddAnimation(0, "stand", true);
}

}  // namespace qb
