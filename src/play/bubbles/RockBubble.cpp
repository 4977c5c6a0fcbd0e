/*
 * Shows a rock sprite, and on Show plays a separate effect that removes itself.
 */
#include "play/bubbles/RockBubble.h"

#include "scene/CCMarrow.h"

namespace qb {

bool RockBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = "rock";
  config.showMarrow.name = "ball_effect";
  config.showMarrow.animation = "stone_change";
  return Bubble::Init();
}

void RockBubble::Show(const Argument&) {
  PlaySound("sounds/blockers/to_stone");
  CCMarrow* change = CreateMarrow(GetConfig().showMarrow);
  // The config lets go of the node, since AutoRemove now decides its end.
  GetConfig().showMarrow.node = nullptr;
  if (change) change->AutoRemove();
}

}  // namespace qb
