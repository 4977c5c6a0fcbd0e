/*
 * Builds an ice cover on the shared Cover behaviour. Init fills the config with art names before
 * Cover::Init runs, and the later calls work through the nodes that config holds. Shine and Die
 * share the glint callback: one sets it, the other clears it.
 */
#include "play/covers/IceCover.h"

#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"

namespace qb {

namespace {
constexpr int32_t kBreakZOrder = 10;
constexpr int32_t kBurstZOrder = 2;
}  // namespace

bool IceCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "ice";
  config.showMarrow.name = "ball_effect";
  config.showMarrow.animation = "ice_show";
  config.shineMarrow.name = "ball_effect";
  config.shineMarrow.animation = "ice_stand";
  config.dieMarrow = Config::Marrow(false, kBreakZOrder);
  config.dieMarrow.name = "ball_effect";
  config.dieMarrow.animation = "ice_dead";
  config.zorder = kLayer1;
  return Cover::Init();
}

void IceCover::Show(const Argument& argument) {
  Cover::Show(argument);
  ShowOver(GetConfig().showMarrow);
}

void IceCover::Shine() {
  // The callback stays in this cover's config, so it holds a handle and does nothing once the ice
  // is gone.
  engine::Handle<IceCover> self(this);
  if (CCSprite* sprite = GetConfig().sprite.node.Get()) sprite->SetVisible(false);
  GetConfig().shineMarrow.callback = [self] {
    if (IceCover* ice = self.Get())
      if (CCSprite* sprite = ice->GetConfig().sprite.node.Get()) sprite->SetVisible(true);
  };
  Cover::Shine();
}

void IceCover::Die(const Argument& argument) {
  Config& config = GetConfig();
  // An arrival still playing would otherwise stay in view over the burst.
  if (CCMarrow* arriving = config.showMarrow.node.Get()) arriving->RemoveFromParent();
  config.showMarrow.node = nullptr;
  HideAll();
  CCNode* parent = GetParent();
  PlayParticle("dead_ice", parent ? parent : this, kBurstZOrder);
  PlaySound("sounds/dead_ice");
  // Leaves no glint callback in the config that could make the sprite visible again during the
  // death.
  config.shineMarrow.callback = nullptr;
  Cover::Die(argument);
}

}  // namespace qb
