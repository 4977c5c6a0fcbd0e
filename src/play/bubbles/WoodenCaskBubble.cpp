/*
 * Derives the barrel's sprite and crack animations from the level held in its type id. A new type
 * id plays a crack with the sprite hidden, then shows the new sprite.
 */
#include "play/bubbles/WoodenCaskBubble.h"

#include <fmt/format.h>

#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"

namespace qb {

bool WoodenCaskBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = fmt::format("barrier_{}", GetBallLevel());
  config.dieMarrow.name = "barrier";
  config.dieMarrow.animation = fmt::format("barrier_dead_{}", GetBallLevel() - 1);
  return Bubble::Init();
}

void WoodenCaskBubble::SetTypeId(BallType type) {
  // The base goes first because GetBallLevel reads the stored id. Setting 231 gives level 1:
  // sprite barrier_1, crack barrier_dead_1, and barrier_dead_0 kept for the next break.
  Bubble::SetTypeId(type);
  Config& config = GetConfig();
  config.sprite.name = fmt::format("barrier_{}", GetBallLevel());
  engine::Handle<WoodenCaskBubble> self(this);
  CCMarrow* crack = PlayStage(config.dieMarrow, fmt::format("barrier_dead_{}", GetBallLevel()), [self] {
    WoodenCaskBubble* cask = self.Get();
    if (!cask) return;
    cask->UpdateSprite();
    if (CCSprite* sprite = cask->GetConfig().sprite.node.Get()) sprite->SetVisible(true);
  });
  // With no crack to wait for, the new sprite shows at once.
  if (!crack) {
    UpdateSprite();
    return;
  }
  config.dieMarrow.animation = fmt::format("barrier_dead_{}", GetBallLevel() - 1);
  if (CCSprite* sprite = config.sprite.node.Get()) sprite->SetVisible(false);
}

void WoodenCaskBubble::Die(const Argument& argument) {
  Vanish();
  Config::Marrow& die = GetConfig().dieMarrow;
  // A crack still playing is taken down and forgotten, so it does not overlap the death animation.
  if (CCMarrow* cracking = die.node.Get()) {
    cracking->RemoveFromParent();
    die.node = nullptr;
    die.animation = "barrier_dead_0";
  }
  Bubble::Die(argument);
}

}  // namespace qb
