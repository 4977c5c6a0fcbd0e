/*
 * Draws a barrel whose level, the type less 71, picks its picture and its death animation.
 */
#include "play/bubbles/CaskBubble.h"

#include <fmt/format.h>

#include "scene/CCMarrow.h"

namespace qb {

bool CaskBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = fmt::format("barrier_{}", GetBallLevel());
  config.dieMarrow.name = "barrier";
  config.dieMarrow.animation = fmt::format("barrier_dead_{}", GetBallLevel());
  return Bubble::Init();
}

void CaskBubble::SetTypeId(BallType type) {
  Bubble::SetTypeId(type);
  Config& config = GetConfig();
  config.sprite.name = fmt::format("barrier_{}", GetBallLevel());
  engine::Handle<CaskBubble> self(this);
  // The new picture waits for the crack to end; with no crack to play, it is set at once below.
  CCMarrow* crack = PlayStage(config.dieMarrow, "barrier_dead_2", [self] {
    if (CaskBubble* cask = self.Get()) cask->UpdateSprite();
  });
  config.dieMarrow.animation = fmt::format("barrier_dead_{}", GetBallLevel());
  if (!crack) UpdateSprite();
}

void CaskBubble::Die(const Argument& argument) {
  Vanish();
  if (CCMarrow* cracking = GetConfig().dieMarrow.node.Get()) {
    cracking->SetVisible(true);
    // A crack cut short by the death must not call UpdateSprite when it completes.
    cracking->SetCompleteListener(nullptr);
  }
  Bubble::Die(argument);
}

}  // namespace qb
