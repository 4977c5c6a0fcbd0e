/*
 * Draws the chains by stage: Init names the sprite for the current stage, and SetBranch hands
 * FollowStage the same pattern, so both follow one constant.
 */
#include "play/covers/IronChainsCover.h"

namespace qb {

namespace {
constexpr const char* kSprite = "suolian_{}";
}

bool IronChainsCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = StageName(kSprite);
  config.dieMarrow.name = "lock";
  config.dieMarrow.animation = "dead_lockhead";
  config.zorder = kLayer1;
  return Cover::Init();
}

void IronChainsCover::SetBranch(const Argument& argument) { FollowStage(argument, kSprite); }

void IronChainsCover::Die(const Argument& argument) { DieWith(argument, "sounds/lockchain_dead"); }

}  // namespace qb
